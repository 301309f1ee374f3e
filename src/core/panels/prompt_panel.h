#pragma once

#include <string_view>

#include "core/panels/panel.h"

namespace oneroom {

enum class TiShiType { ChunWenZi, XueQueRen };  // a notice; a confirmation

// A dialog with a message, a button that dismisses it and, for a confirmation, one that confirms.
class PromptPanel : public Panel {
 public:
  PromptPanel(ui::Element* parent, ui::Handler on_confirm);

  void ShowMessage(std::string_view message, TiShiType type);

 private:
  ui::Text TiShiText{this, "TiShiText"};
  ui::Button QueRenButton;
  ui::Button DismissButton{this, "DismissButton", [this] { CloseWithClick(); }};
};

}  // namespace oneroom
