#pragma once

#include <cstddef>

#include "core/panels/panel.h"
#include "core/records/enums.h"
#include "platform/controller.h"

namespace oneroom {

// The choice of a character for a new run in the mode already chosen. Only its start button changes the records.
class CSManager : public SceneObject {
 public:
  CSManager();

 private:
  RenWuType Character() const;
  void UpdateXinXi();
  void Step(int direction);
  void StartGame() const;

  ui::Text Title{this, "Title"};
  ui::Button GuanBiButton;
  ui::Button SheZhiButton{this, "SheZhiButton", [] { OpenPanel("SheZhiJieMian"); }};
  ui::Image Figure{this, "Figure"};
  ui::Text NameText{this, "NameText"};
  ui::Image XingBieImg{this, "XingBieImg"};  // the gender symbol
  ui::Text AgeCaption{this, "AgeCaption"};
  ui::Text AgeText{this, "AgeText"};
  ui::Text GuShiMiaoShuText{this, "GuShiMiaoShuText"};    // the story
  ui::Text ChuShiMiaoShuText{this, "ChuShiMiaoShuText"};  // the starting values
  ui::Button ZuoSanJiao{this, "ZuoSanJiao", [this] { Step(-1); }};
  ui::Button YouSanJiao{this, "YouSanJiao", [this] { Step(1); }};
  ui::Button KaiShiYouXiButton{this, "KaiShiYouXiButton", [this] { StartGame(); }};
  int CharacterIndex = 1;  // counts from 1
};

}  // namespace oneroom
