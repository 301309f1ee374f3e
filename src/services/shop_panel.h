#pragma once

#include <string>
#include <string_view>

#include "core/panels/panel.h"

namespace oneroom {

// A screen that sells something: a note on what it offers stands beside the player's cash.
class ShopPanel : public Panel {
 public:
  ShopPanel(ui::Element* parent, std::string name, std::string_view title, std::string_view note);

  void XianJinGengXin();  // shows the cash

 private:
  ui::Text MiaoShuText;
  ui::Text XianJinLabel;
  ui::Text XianJinText{this, "XianJinText"};
};

}  // namespace oneroom
