#pragma once

#include <string>

#include "core/panels/panel.h"
#include "core/panels/tabs.h"
#include "platform/controller.h"

namespace oneroom {

// A contest, an award or an offer. Only a contest that can be joined shows its button.
struct ActivityCard : ui::Group {
  ActivityCard(ui::Element* page, std::string name);

  ui::Text BiaoTiText{this, "BiaoTiText"};
  ui::Text MiaoShuText{this, "MiaoShuText"};
  ui::Text ZhuangTaiText{this, "ZhuangTaiText"};
  ui::Button CanSaiButton{this, "CanSaiButton", {}};
};

// The activities screen. It holds no state but its tab: every card is drawn from the record when the screen opens.
class HuoDongController : public Controller<HuoDongController> {
 public:
  HuoDongController();

 private:
  void ShowActivities();
  void ChuFaCanSai();  // joins the game-making contest

  Panel HuoDongJieMian;
  TabBar tabs_;
  TabPage XieZuoFenYe;
  TabPage MeiShuFenYe;
  TabPage YinYueFenYe;
  TabPage YouXiFenYe;
  TabPage QiTaFenYe;
  ActivityCard DuanPianXiaoShuoBiSai{&XieZuoFenYe, "DuanPianXiaoShuoBiSai"};
  ActivityCard ChaHuaBiSai{&MeiShuFenYe, "ChaHuaBiSai"};
  ActivityCard NianDuManHuaJia{&MeiShuFenYe, "NianDuManHuaJia"};
  ActivityCard YinYueBiSai{&YinYueFenYe, "YinYueBiSai"};
  ActivityCard NianDuYinYueXinXing{&YinYueFenYe, "NianDuYinYueXinXing"};
  ActivityCard YouXiZhiZuoBiSai{&YouXiFenYe, "YouXiZhiZuoBiSai"};
  ActivityCard NianDuYouXiXinXing{&YouXiFenYe, "NianDuYouXiXinXing"};
  ActivityCard WaiMaiDaZhe{&QiTaFenYe, "WaiMaiDaZhe"};
  ActivityCard LvYouDaZhe{&QiTaFenYe, "LvYouDaZhe"};
};

}  // namespace oneroom
