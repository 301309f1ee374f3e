#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/element.h"

namespace oneroom::ui {

// Screens stack by layer, and within a layer in the order they were shown.
enum class Layer { kMenu, kPanel, kDialog, kCover, kTop };

// A part of the scene that shows and hides as a whole. It starts hidden. While it is the top one, nothing
// outside it can be touched, unless it is only a menu.
class Screen : public Element {
 public:
  Screen(Element* parent, std::string name, Layer layer = Layer::kPanel);
  ~Screen() override;

  // The screens that are showing, the top one last.
  static const std::vector<Screen*>& Open();
  static Screen* Top();
  // Called whenever a screen has shown or hidden.
  static void SetOpenListener(std::function<void()> listener);

  Layer layer() const { return layer_; }

  // Both do nothing if the screen is already so.
  void Show();
  void Hide();

  std::function<void()> on_show;         // before it shows
  std::function<void()> on_hide;         // after it has hidden
  std::function<void()> on_right_click;  // while it is the top one

 private:
  using Element::SetShown;

  Layer layer_;
};

}  // namespace oneroom::ui
