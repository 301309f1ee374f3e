#pragma once

#include <memory>

#include "support/life_test.h"

namespace oneroom {

// A run in the mode where needs stand still, so that only food moves them.
class FoodTest : public LifeTest {
 protected:
  FoodTest() { Begin(GameModes::JiQiRen); }

  // Puts a staple that takes ten minutes to eat into the fridge.
  FoodData& Stock(float satiety) {
    FoodData& food = AddTo(apartment.BingXiangZhuShiList);
    food.ID = 10001;
    food.EatMinute = 10;
    food.syBaoShi = satiety;
    food.FoodWeiYiIndex = apartment.FoodWeiYiIndex();
    return food;
  }

  std::vector<int>& queue = apartment.FoodJinShiDuiLieList;
};

}  // namespace oneroom
