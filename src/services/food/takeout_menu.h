#pragma once

#include <memory>

#include "core/records/food_data.h"

namespace oneroom {

// Draws each day's takeout (WaiMai) menu, and makes the foods that the stories give.
struct WaiMaiManager {
  static constexpr int Day1 = 10, Day2 = 20;  // the half-price days of every month
  static bool IsHalfPriceDay(int day_of_month) { return day_of_month == Day1 || day_of_month == Day2; }

  static void SuiJiWaiMai();                                             // replaces the whole menu
  static std::shared_ptr<FoodData> ChuangJianFood(FoodType FT, int id);  // free of charge

  // A list price times the day's luck, to one decimal.
  static float PriceOn(int day_of_month, float list_price, float factor);
};

}  // namespace oneroom
