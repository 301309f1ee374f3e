#pragma once

#include "services/food/food_screen.h"

namespace oneroom {

// The open fridge (BingXiang): eating, throwing away, and the queue (DuiLie) of foods that are eaten unasked.
class DaKaiBingXiangController : public FoodScreen, public SceneInstance<DaKaiBingXiangController> {
 public:
  DaKaiBingXiangController();

  void DaKaiJieMian_Qian();        // builds the screen: as it opens, and after a gift of food
  void XianShiXinXiGengXin();      // after the food has aged
  void BingXiangXianJinGengXin();  // after the cash changed
  void ZiDongShiYong();            // automatic eating, at the end of every action

 private:
  struct FoodDuiLieCellController : FoodPicture {
    FoodDuiLieCellController(DaKaiBingXiangController& fridge, int index);

    ui::Button ShanChuButton;  // takes it out of the queue
  };

  const SharedList<FoodData>& Foods(FoodType type) const override;
  void UseSelected() override { ShiYongFood(); }
  void Describe(const FoodData* food) override;

  void ShiYongFood();
  void DiuQiFood();
  void JiaRuJinShiDuiLie();
  void ZhuangRuJinShiDuiLie();
  void RedrawAll();

  ui::Button ShiYongButton, DiuQiButton;  // eat, throw away
  ui::Button DuiLieButton{&JieMian, "DuiLieButton", [this] { JiaRuJinShiDuiLie(); }};
  ui::Text DuiLieTitle, MiaoShuText, BaoShiText;
  ui::DropDown BaoShiDD;  // the satiety at which automatic eating starts
  ui::List<FoodDuiLieCellController> DuiLieContent{&JieMian, "DuiLieContent"};
};

}  // namespace oneroom
