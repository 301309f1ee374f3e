#pragma once

#include "core/records/enums.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// One achievement of one character. While it is locked its tone is "muted".
class ChengJiuCellController : public ui::Row {
 public:
  ChengJiuCellController(int id, RenWuType character);

 private:
  void DianJiFangDa() const;  // enlarges the picture

  ui::Button TuImg{this, "TuImg", [this] { DianJiFangDa(); }};
  ui::Text NameText{this, "NameText"};
  ui::Text MiaoShuText{this, "MiaoShuText"};
  ui::Text FenShu{this, "FenShu"};
};

}  // namespace oneroom
