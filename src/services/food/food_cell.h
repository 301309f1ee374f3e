#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "core/records/food_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

std::string SpriteOf(const FoodData& food);
const std::string& NameOf(const FoodData& food);
std::string ShelfLifeText(const FoodData& food);  // the days left, or that it has gone off

// A row that shows a food's picture and its shelf life (BaoZhiQi).
class FoodPicture : public ui::Row {
 public:
  using Row::Row;

  void Draw(const FoodData& food);

 private:
  ui::Image FoodImg{this, "FoodImg"};
  ui::Text BaoZhiQiDayText{this, "BaoZhiQiDayText"};
};

// One food on a page of the fridge or of the takeout menu. It is named by the food's row in the tables.
class FoodCell : public FoodPicture {
 public:
  FoodCell(std::shared_ptr<FoodData> food, const std::function<void(FoodCell&)>& on_click);

  void XianShiXinXi();
  // Notes a click, and tells whether it came hard on the last one.
  bool IsDoubleClick();

  const std::shared_ptr<FoodData> DataInThis;
  ui::Button SelectButton;
  ui::Image XuanZhongImg{this, "XuanZhongImg"};  // the highlight of the selected cell
  ui::Text DanJiaText{this, "DanJiaText"};       // the price

 private:
  ui::Image DuiLieImg{this, "DuiLieImg"};  // the mark of a food in the eating queue
  double last_click_ = -std::numeric_limits<double>::infinity();
};

}  // namespace oneroom
