#pragma once

#include "platform/ui/controls.h"

namespace oneroom {

// The one warehouse (CangKu) of all careers, as it heads each publication tab.
class WarehouseBox : public ui::Group {
 public:
  explicit WarehouseBox(ui::Element* page);

  void CangKuMiaoShuUpdate();

 private:
  void ShengJiCangKu();  // one level up
  void JiangJiCangKu();  // and down
  void SetLevel(int level);

  ui::Text CangKuText{this, "CangKuText"};
  ui::Button CangKuShengJiButton;
  ui::Button CangKuJiangJiButton;
};

}  // namespace oneroom
