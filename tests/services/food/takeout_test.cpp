/*
 * Checks the price of a dish on a given day, the random menus, and buying through the computer's
 * screen. SuiJiWaiMai refills the lists in GameData::World, and a purchase moves a dish from there
 * into the apartment's fridge, so the buying test compares both sides.
 */
#include <set>

#include "core/tables/text_rows/game_text.h"
#include "services/food/food_test.h"
#include "services/food/takeout_menu.h"

namespace oneroom {
namespace {

using TakeoutTest = FoodTest;

TEST_F(TakeoutTest, HalfPricesRoundToTheEvenTenth) {
  // Days 10 and 20 are halved and day 9 is not. 12.5 * 0.6 / 2 = 3.75 goes up to 3.8, but 6.5 / 2
  // = 3.25 goes down to 3.2.
  EXPECT_EQ(WaiMaiManager::PriceOn(9, 12.5f, 0.6f), 7.5f);
  EXPECT_EQ(WaiMaiManager::PriceOn(10, 12.5f, 0.6f), 3.8f);
  EXPECT_EQ(WaiMaiManager::PriceOn(20, 6.5f, 1), 3.2f);
}

TEST_F(TakeoutTest, MenusCoverTheirRangesAndNeverRepeatAnIndex) {
  const std::tuple<GameModes, FoodType, std::set<std::size_t>, std::size_t> cases[] = {
      {GameModes::Test, FoodType::ZhuShi, {6, 7, 8, 9, 10, 11}, 7},
      {GameModes::Test, FoodType::YinLiao, {8, 9, 10, 11}, 6},
      {GameModes::KunNan, FoodType::LingShi, {0, 1, 2, 3}, 7}};
  // Declared outside the loops, so an index may not come back on a later draw or in another mode.
  std::set<int> indexes;
  for (const auto& [mode, type, counts, dishes] : cases) {
    GameData::ThisGameMode = mode;
    std::set<std::size_t> seen_counts;
    std::set<int> seen_dishes;
    // The counter repeats the draw without moving the clock. With 200 draws it is very likely that
    // each menu size and each dish turns up, which the exact comparisons below depend on.
    for (int day = 0; day < 200; ++day) {
      WaiMaiManager::SuiJiWaiMai();
      seen_counts.insert(GameData::World.WaiMaiList(type).size());
      for (const auto& food : GameData::World.WaiMaiList(type)) {
        const float list_price = GameConfig::FoodConfig.Float(food->ID, "jiage");
        // A price may stray 40% from the list price; the 0.051 allows for rounding to a tenth and
        // for float error.
        ASSERT_NEAR(food->JiaGe, list_price, 0.4f * list_price + 0.051f);
        ASSERT_LE(food->BaoZhiDay(), GameConfig::FoodConfig.Int(food->ID, "baozhiqi"));
        ASSERT_TRUE(indexes.insert(food->FoodWeiYiIndex).second);
        seen_dishes.insert(food->ID);
      }
    }
    EXPECT_EQ(seen_counts, counts);
    EXPECT_EQ(seen_dishes.size(), dishes);
  }
}

TEST_F(TakeoutTest, BuyingNeedsTheCashFirstAndThenRoomInTheFridge) {
  const auto food = GameData::World.WaiMaiYinLiaoList.front();
  // A tenth short while the fridge is filled to its 12 places, so both obstacles hold and the cash
  // notice has to win.
  apartment.money = food->JiaGe - 0.1f;
  for (int item = 0; item < 12; ++item) Stock(1);
  Play("tap DianNao\ntap WaiMaiButton\ntap YinLiaoToggle\ntap YinLiaoContent/0\ntap GouMaiButton");
  EXPECT_EQ(game().TextOf("TiShiText"), GameText(game_text::kNotEnoughCash));
  apartment.money = food->JiaGe;
  Play("tap DismissButton\ntap GouMaiButton");
  EXPECT_EQ(game().TextOf("TiShiText"), GameText(game_text::kFridgeFull));

  apartment.BingXiangZhuShiList.pop_back();
  // One place is free, and the first tap fills it. The second tap meets an empty purse and a full
  // fridge, so the absence of a notice shows that the sale cleared the selection.
  Play("tap DismissButton\ntap GouMaiButton\ntap GouMaiButton\nabsent TiShiText\nexpect RongLiangText 12/12");
  EXPECT_EQ(game().TextOf("XianJinZuoText"), "0.00");
  EXPECT_THAT(apartment.BingXiangYinLiaoList, testing::ElementsAre(food));
  EXPECT_THAT(GameData::World.WaiMaiYinLiaoList, testing::Not(testing::Contains(food)));
  EXPECT_EQ(RowsOf("YinLiaoContent").size(), GameData::World.WaiMaiYinLiaoList.size());
}

TEST_F(TakeoutTest, YesterdaysSelectionCannotBeBoughtAndTheSaleIsAnnounced) {
  // The minute that passes brings in day 10, which replaces the menu under the selected dish and
  // starts the sale.
  SetTime(9, kMinutesPerDay - 1);
  Play("tap DianNao\ntap WaiMaiButton\ntap ZhuShiContent/0\nminutes 1\ntap GouMaiButton");
  EXPECT_EQ(apartment.BingXiangFoodNum(), 0);
  EXPECT_EQ(TimesInFeed(GameText(game_text::kTakeoutIsHalfPrice)), 1);
}

}  // namespace
}  // namespace oneroom
