#pragma once

#include <string_view>

#include "core/panels/panel.h"
#include "core/records/enums.h"
#include "frontend/achievements/achievement_row.h"
#include "platform/controller.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// The main menu's achievements screen, with a tab for each main character.
class ChengJiuController : public Controller<ChengJiuController> {
 public:
  ChengJiuController();

  void Start() override;
  void DaKaiDaTu(std::string_view sprite, std::string_view caption);  // shows a picture large

 private:
  void DaKaiJieMian_Qian();
  void QieHuanFenYe(RenWuType character);
  void GengXinChengJiuXianShi();  // on every opening, so it follows the language
  void ZhuangRuFenYe();           // the selected character's page
  void GengXinNewXianShi();

  RenWuType ThisTabStateType = RenWuType::ZhaiNan;

  ui::Image NewGO{this, "NewGO"};  // the mark on the menu's button

  Panel ChengJiuJieMian{this, "ChengJiuJieMian", ""};
  ui::ToggleGroup BiaoQianZu;
  ui::Toggle RenWu1Toggle{&ChengJiuJieMian, "RenWu1Toggle", "", [this] { QieHuanFenYe(RenWuType::ZhaiNan); },
                          &BiaoQianZu};
  ui::Toggle RenWu2Toggle{&ChengJiuJieMian, "RenWu2Toggle", "", [this] { QieHuanFenYe(RenWuType::ShenLv); },
                          &BiaoQianZu};
  ui::Toggle RenWu3Toggle{&ChengJiuJieMian, "RenWu3Toggle", "", [this] { QieHuanFenYe(RenWuType::BaiJvYi); },
                          &BiaoQianZu};
  ui::Image New2GO{&ChengJiuJieMian, "New2GO"};
  ui::Image New3GO{&ChengJiuJieMian, "New3GO"};
  ui::Image Figure{&ChengJiuJieMian, "Figure"};
  ui::Text PointsLabel{&ChengJiuJieMian, "PointsLabel"};
  ui::Text ZongFenShuText{&ChengJiuJieMian, "ZongFenShuText"};
  ui::Text HintText{&ChengJiuJieMian, "HintText"};
  ui::List<ChengJiuCellController> Content{&ChengJiuJieMian, "Content"};

  Panel DaTuGO{this, "DaTuGO", ""};
  ui::Image DaTuImg{&DaTuGO, "DaTuImg"};
};

}  // namespace oneroom
