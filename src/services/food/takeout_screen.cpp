#include "services/food/takeout_screen.h"

#include "core/panels/prompt.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "platform/numbers.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kTitle = 20110;
constexpr int kSoldOut = 20111;
constexpr int kHint = 20112;
constexpr int kBuy = 20113;

// Rows of Game_Text.
constexpr int kNotEnoughCash = 101;
constexpr int kFridgeFull = 102;

}  // namespace

DingGouWaiMaiController::DingGouWaiMaiController()
    : FoodScreen("DingGouWaiMaiController", "DingGouWaiMaiJieMian", {kTitle, kSoldOut, kHint}),
      GouMaiButton(&JieMian, "GouMaiButton", GameUi(kBuy), [this] { GouMaiWaiMai(); }) {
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
  if (apartment.Money() < food->JiaGe) return ShowNotice(GameText(kNotEnoughCash));
  if (apartment.BingXiangFoodNum() >= apartment.BingXiangRongLiang()) return ShowNotice(GameText(kFridgeFull));
  apartment.SetMoney(apartment.Money() - food->JiaGe);
  apartment.BingXiangList(food->Type).push_back(food);
  std::erase(GameData::World.WaiMaiList(food->Type), food);
  RemoveCell(*food);
}

}  // namespace oneroom
