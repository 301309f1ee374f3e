#pragma once

#include "platform/controller.h"
#include "platform/ui/controls.h"

namespace oneroom {

// What the game screen shows of the character's story: a card beside the calendar, the gloom of stress, and the
// story's buttons in the furniture menus. Each stays as it is until it is redrawn (GengXin).
class StoryWidgets : public Controller<StoryWidgets> {
 public:
  StoryWidgets();
  void Start() override;

  void GengXinKanWangXianShi();        // the visit and the surgery
  void ShouShuChengGongLvGengXin();    // the surgery's chance alone
  void GengXinShenLvShiJianXianShi();  // stress, the blind date and the dates
  void YaLiZhiGengXin();               // stress alone
  void GengXinFuJiaModeXianShi();      // the note on inspiration or memory

 private:
  void GengXinBaiJvYiShiJianXianShi();  // the note on his illness
  void ShowNote(std::string_view icon, std::string_view text);

  ui::Group ShouShuXiangGuanGO{this, "ShouShuXiangGuanGO"};  // the surgery's card
  ui::Text ShouShuRiQiText{&ShouShuXiangGuanGO, "ShouShuRiQiText"};
  ui::Text ShouShuChengGongLvText{&ShouShuXiangGuanGO, "ShouShuChengGongLvText"};
  ui::Image ChengGongLvTiao{&ShouShuXiangGuanGO, "ChengGongLvTiao"};

  ui::Group YaLiTiaoAllGO{this, "YaLiTiaoAllGO"};  // the stress card
  ui::Text YaLiZhiText{&YaLiTiaoAllGO, "YaLiZhiText"};
  ui::Image YaLiTiaoImg{&YaLiTiaoAllGO, "YaLiTiaoImg"};
  ui::Text JieShuYouXiShuoMingText;
  ui::Button YaLiBianHuaButton;
  ui::Image ShuGangImgGO{this, "ShuGangImgGO", "Scene/ShuGangImg"};  // the gloom

  ui::Image FaBingShuoMingGO{this, "FaBingShuoMingGO"};  // the note, and its icon
  ui::Text FaBingShuoMingText{&FaBingShuoMingGO, "FaBingShuoMingText"};
};

}  // namespace oneroom
