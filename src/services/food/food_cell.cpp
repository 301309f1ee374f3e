/*
 * Draws a food as a row with its picture and shelf life, to which FoodCell adds a button, the
 * price and two marks. A cell shares ownership of its food, so it can still be read after the food
 * has left the fridge. The cell passes clicks to on_click and leaves it to the screen to select it
 * and to ask about double clicks.
 */
#include "services/food/food_cell.h"

#include <utility>

#include "core/tables/game_config.h"
#include "core/tables/images_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/frame.h"
#include "platform/numbers.h"
#include "services/food/eating.h"

namespace oneroom {

namespace {

constexpr double kDoubleClickSeconds = 0.5;

}  // namespace

std::string SpriteOf(const FoodData& food) {
  return ImagesData::FoodImageDic[GameConfig::FoodConfig.GetDataByIdAndName(food.ID, "ziyuan")];
}

const std::string& NameOf(const FoodData& food) { return NameIn(LocalizationData::Game_Food_Name_csv, food.ID); }

std::string ShelfLifeText(const FoodData& food) {
  return food.BaoZhiDay() < 0 ? GameUi(game_ui::kExpired) : DaysText(food.BaoZhiDay());
}

void FoodPicture::Draw(const FoodData& food) {
  FoodImg.SetSprite(SpriteOf(food));
  BaoZhiQiDayText.SetText(ShelfLifeText(food));
  // The empty tone takes back a warning left by an earlier drawing.
  BaoZhiQiDayText.SetTone(food.BaoZhiDay() < 0 ? "warning" : "");
}

// The base reads the ID before the pointer is moved into DataInThis, which in turn must be set
// before SelectButton takes its label from it. The lambda holds its own copy of on_click, so the
// caller's may go.
FoodCell::FoodCell(std::shared_ptr<FoodData> food, const std::function<void(FoodCell&)>& on_click)
    : FoodPicture(std::to_string(food->ID)),
      DataInThis(std::move(food)),
      SelectButton(this, "SelectButton", NameOf(*DataInThis), [this, on_click] { on_click(*this); }) {
  XuanZhongImg.SetShown(false);
  DanJiaText.SetText(Shortest(DataInThis->JiaGe));
  XianShiXinXi();
}

void FoodCell::XianShiXinXi() {
  Draw(*DataInThis);
  DuiLieImg.SetShown(IsQueued(*DataInThis));
}

// last_click_ starts at minus infinity, so the gap before a cell's first click is infinite and
// never counts as double.
bool FoodCell::IsDoubleClick() { return Now() - std::exchange(last_click_, Now()) < kDoubleClickSeconds; }

}  // namespace oneroom
