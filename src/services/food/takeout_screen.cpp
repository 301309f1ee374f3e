/*
 * Sells the foods on the current menu: the pages show the lists in GameData::World, and a purchase
 * moves the same food object into the fridge's list. Calls from outside redraw only an open
 * screen, since opening it rebuilds the pages anyway.
 */
#include "services/food/takeout_screen.h"

#include "core/panels/prompt.h"
#include "core/payment.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/world_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/numbers.h"

namespace oneroom {

DingGouWaiMaiController::DingGouWaiMaiController()
    : FoodScreen("DingGouWaiMaiController", "DingGouWaiMaiJieMian",
                 {game_ui::kTakeoutTitle, game_ui::kSoldOut, game_ui::kTakeoutHint}),
      GouMaiButton(&JieMian, "GouMaiButton", GameUi(game_ui::kTakeoutBuy), [this] { GouMaiWaiMai(); }) {
  JieMian.on_show = [this] { BuildPages(); };
}

void DingGouWaiMaiController::ZhuangRuWaiMai() {
  if (JieMian.shown()) BuildPages();
}

void DingGouWaiMaiController::WaiMaiXianJinXianShiGengXin() {
  if (JieMian.shown()) WriteCash();
}

const SharedList<FoodData>& DingGouWaiMaiController::Foods(FoodType type) const {
  return GameData::World.WaiMaiList(type);
}

void DingGouWaiMaiController::Describe(const FoodData* food) {
  ShouJiaZuoText.SetText(food == nullptr ? "" : Shortest(food->JiaGe));
}

void DingGouWaiMaiController::GouMaiWaiMai() {
  const auto food = Selected();
  if (!food) return;
  ChangJingData& apartment = GameData::ChangJing;
  // Cash and fridge room are both checked before anything changes, so a refused purchase costs
  // nothing and leaves the food on the menu.
  if (!CanAfford(food->JiaGe)) return ShowNotEnoughCash();
  if (apartment.BingXiangFoodNum() >= apartment.BingXiangRongLiang())
    return ShowNotice(GameText(game_text::kFridgeFull));
  Pay(food->JiaGe);
  apartment.BingXiangList(food->Type).push_back(food);
  // Compares pointers, so another food with the same ID stays on sale. The local pointer keeps the
  // food at hand for RemoveCell.
  std::erase(GameData::World.WaiMaiList(food->Type), food);
  RemoveCell(*food);
}

}  // namespace oneroom
