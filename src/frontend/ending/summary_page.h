#pragma once

#include <string>

#include "frontend/picture_line.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// The end screen's last page: who the character became, and how the days were spent.
class SummaryPage : public ui::Group {
 public:
  SummaryPage(ui::Element* parent, std::string name);

 private:
  ui::Image Figure{this, "Figure"};
  ui::Text LinShiMiaoShu{this, "LinShiMiaoShu"};

  ui::Group MiaoShuText{this, "MiaoShuText"};
  ui::Text Mode{&MiaoShuText, "Mode"};
  ui::Text Character{&MiaoShuText, "Character"};
  ui::Text Heading{&MiaoShuText, "Heading"};
  ui::List<PictureLine> Attributes{&MiaoShuText, "Attributes"};
  ui::Text Total{&MiaoShuText, "Total"};
  ui::Text Income{&MiaoShuText, "Income"};
};

}  // namespace oneroom
