#pragma once

#include "services/food/food_screen.h"

namespace oneroom {

// Today's takeout menu. What is bought goes into the fridge.
class DingGouWaiMaiController : public FoodScreen, public SceneInstance<DingGouWaiMaiController> {
 public:
  DingGouWaiMaiController();

  void ZhuangRuWaiMai();               // after the menu was drawn anew
  void WaiMaiXianJinXianShiGengXin();  // after the cash changed

 private:
  const SharedList<FoodData>& Foods(FoodType type) const override;
  void UseSelected() override { GouMaiWaiMai(); }
  void Describe(const FoodData* food) override;

  void GouMaiWaiMai();

  ui::Text ShouJiaZuoText{&JieMian, "ShouJiaZuoText"};  // the price
  ui::Button GouMaiButton;
};

}  // namespace oneroom
