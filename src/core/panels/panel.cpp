/*
 * Gives panels their title, click sounds and shared way out. A right-click presses the close
 * button itself, so a handler given to that button applies to both.
 */
#include "core/panels/panel.h"

#include "core/sounds.h"
#include "platform/scene.h"
#include "platform/sound.h"

namespace oneroom {

Panel::Panel(ui::Element* parent, std::string name, std::string_view title, ui::Layer layer)
    : Screen(parent, std::move(name), layer) {
  Title.SetText(title);
  on_right_click = [this] { GuanBiButton.Click(); };
}

void Panel::OpenWithClick() {
  PlaySound(kClickSound);
  Show();
}

void Panel::CloseWithClick() {
  PlaySound(kClickSound);
  Hide();
}

void OpenPanel(std::string_view name) {
  PlaySound(kClickSound);
  ShowScreen(name);
}

}  // namespace oneroom
