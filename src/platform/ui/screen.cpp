/*
 * Keeps the showing screens in one list, sorted by layer, and gives a screen its drawing order as
 * it shows. Show and Hide change the list before they call the listener, so the listener sees the
 * new stack.
 */
#include "platform/ui/screen.h"

#include <algorithm>
#include <utility>

namespace oneroom::ui {
namespace {

constexpr int kOrdersPerLayer = 100;

std::vector<Screen*> open_screens;
std::function<void()> open_listener;

}  // namespace

Screen::Screen(Element* parent, std::string name, Layer layer)
    : Element(Kind::kScreen, parent, std::move(name)), layer_(layer) {
  SetShown(false);
}

// Without this the list would keep a pointer to a destroyed screen.
Screen::~Screen() { std::erase(open_screens, this); }

const std::vector<Screen*>& Screen::Open() { return open_screens; }
Screen* Screen::Top() { return open_screens.empty() ? nullptr : open_screens.back(); }
void Screen::SetOpenListener(std::function<void()> listener) { open_listener = std::move(listener); }

void Screen::Show() {
  if (shown()) return;
  if (on_show) on_show();
  const auto above = std::ranges::upper_bound(open_screens, layer_, {}, &Screen::layer);
  const int below = above == open_screens.begin() ? 0 : (*(above - 1))->state().order;
  // The first kPanel screen gets max(0, 200) + 1 = 201 and a second one 202.
  Update(&State::order, std::max(below, (static_cast<int>(layer_) + 1) * kOrdersPerLayer) + 1);
  open_screens.insert(above, this);
  SetShown(true);
  if (open_listener) open_listener();
}

void Screen::Hide() {
  if (!shown()) return;
  std::erase(open_screens, this);
  SetShown(false);
  if (open_listener) open_listener();
  if (on_hide) on_hide();
}

}  // namespace oneroom::ui
