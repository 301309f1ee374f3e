#pragma once

#include <string>
#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace oneroom {

// A screen with a title that the player can leave in three ways: its close button, a right-click, and a tap on the
// dark backdrop. All three do what the close button does, which is to click and hide unless it is given more to do.
class Panel : public ui::Screen {
 public:
  Panel(ui::Element* parent, std::string name, std::string_view title, ui::Layer layer = ui::Layer::kPanel);

  void OpenWithClick();
  void CloseWithClick();

  ui::Text Title{this, "Title"};
  ui::Button GuanBiButton{this, "GuanBiButton", [this] { CloseWithClick(); }};
  ui::Button HeiDi{this, "HeiDi", [this] { GuanBiButton.Click(); }};
};

// Opens a screen of the scene by its name, with the click sound.
void OpenPanel(std::string_view name);

}  // namespace oneroom
