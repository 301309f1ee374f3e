/*
 * Drives the fridge screen through eating, discarding and queueing, and then the automatic eating
 * that works through the queue. The queue holds FoodWeiYiIndex values and not foods, so one food
 * can show in two lists and has to leave both when eaten. The fixture binds its queue reference
 * before it begins a run, so the tests rely on a new run refilling the same apartment record.
 */
#include "core/records/player_data.h"
#include "services/food/food_test.h"

namespace oneroom {
namespace {

using FridgeTest = FoodTest;

TEST_F(FridgeTest, AMealIsRefusedOnlyIfItOverfillsSomeoneMoreThanHalfFull) {
  // 60 + 50 is refused because it passes 100 from above 50. 40 + 70 and 50 + 70 pass 100 as well
  // but start at half or below, so they are eaten and capped, while 60 + 40 just fits.
  const std::tuple<float, float, bool> cases[] = {{60, 50, false}, {40, 70, true}, {50, 70, true}, {60, 40, true}};
  for (const auto& [satiety, filling, eaten] : cases) {
    SCOPED_TRACE(testing::Message() << satiety << " + " << filling);
    Begin(GameModes::JiQiRen);
    player.SetBaoShi(satiety);
    queue.push_back(Stock(filling).FoodWeiYiIndex);
    Play("tap BingXiang\ntap ZhuShiContent/0\ntap ShiYongButton");
    EXPECT_EQ(game().InSight("TiShiText"), !eaten);
    EXPECT_EQ(player.BaoShi(), eaten ? 100 : satiety);
    EXPECT_EQ(game().TextOf("RongLiangText"), eaten ? "0/12" : "1/12");
    EXPECT_EQ(RowsOf("ZhuShiContent").size() + RowsOf("DuiLieContent").size(), eaten ? 0 : 2);
  }
}

TEST_F(FridgeTest, OnlyTwoQuickClicksOnOneCellEat) {
  Stock(1);
  Stock(2);
  // The second tap falls on another cell and the third comes too late, so neither eats. The late
  // tap still opens a new pair, which the single tap below completes, eating the food worth 2.
  Play("tap BingXiang\ntap ZhuShiContent/0\ntap ZhuShiContent/1\nwait 0.5\ntap ZhuShiContent/1");
  EXPECT_EQ(player.BaoShi(), 50);
  Play("tap ZhuShiContent/1");
  EXPECT_EQ(player.BaoShi(), 52);
}

TEST_F(FridgeTest, TheButtonsDoNothingOnceTheSelectionIsGone) {
  Stock(10);
  Stock(10);
  Play("tap BingXiang\ntap ZhuShiContent/0\ntap DuiLieButton\ntap DiuQiButton");
  EXPECT_THAT(host.clips, testing::Contains("LaJiTong"));
  EXPECT_TRUE(queue.empty());
  // The discard has cleared the selection, so the first two taps find nothing to act on. The one
  // made next does not survive the change of shelf and the reopening. Elapsed stays at 0, whereas
  // a meal would take ten minutes.
  Play("tap DiuQiButton\ntap ShiYongButton\ntap ZhuShiContent/0\ntap YinLiaoToggle\nright-click");
  Play("tap BingXiang\nabsent DuiLieButton\ntap ShiYongButton");
  EXPECT_EQ(RowsOf("ZhuShiContent").size(), 1);
  EXPECT_EQ(Elapsed(), 0);
}

TEST_F(FridgeTest, TheQueueKeepsTheOrderOfChoosingAndNeverHoldsAFoodTwice) {
  const int first = Stock(10).FoodWeiYiIndex;
  const int second = Stock(10).FoodWeiYiIndex;
  Play("tap BingXiang\ntap ZhuShiContent/1\ntap DuiLieButton\ntap ZhuShiContent/0\ntap DuiLieButton");
  EXPECT_THAT(queue, testing::ElementsAre(second, first));
  // Cell 0 is still selected, so the same button now takes its food out of the queue.
  Play("tap DuiLieButton\nabsent ZhuShiContent/0/DuiLieImg");
  EXPECT_THAT(queue, testing::ElementsAre(second));
  Play("tap DuiLieContent/0\nabsent DuiLieImg");
  EXPECT_TRUE(queue.empty());
}

TEST_F(FridgeTest, AMealPastMidnightShowsWhatHasGoneOff) {
  // The meal runs from 23:55 to 00:05, so the food that is left changes day while the screen is
  // open.
  SetTime(1, kMinutesPerDay - 5);
  Stock(10);
  queue.push_back(Stock(10).FoodWeiYiIndex);
  Play("tap BingXiang\ntap ZhuShiContent/0\ntap ShiYongButton");
  Play("expect ZhuShiContent/0/BaoZhiQiDayText 已过期\nexpect DuiLieContent/0/BaoZhiQiDayText 已过期");
}

TEST_F(FridgeTest, AGiftThatArrivesDuringAMealDoesNotBringTheEatenFoodBack) {
  NewRun(GameModes::PuTong, RenWuType::ShenLv);
  // The meal lasts from 12:55 to 13:05, and the gift comes in between.
  SetTime(13, 12 * 60 + 55);
  Stock(0);
  Play("tap BingXiang\ntap ZhuShiContent/0\ntap ShiYongButton");
  EXPECT_EQ(RowsOf("ZhuShiContent").size(), 0);
  Play("tap LingShiToggle");
  EXPECT_EQ(RowsOf("LingShiContent").size(), 1);
}

TEST_F(FridgeTest, AutomaticEatingFillsToHalfAndThenEatsWhatFits) {
  constexpr float kGone = -1;  // an entry whose food has left the fridge
  struct Case {
    int setting;
    float satiety;
    std::vector<float> foods;
    float satiety_after;
    std::size_t left;
  };
  // Setting 0 eats nothing, and 3 already acts at a satiety of 30. From 45 a food of 80 is eaten
  // and capped at 100, as half is not yet passed. From 55 the 30 is eaten to reach 85, and the
  // rest stays queued, even the 0. An entry without food is skipped at 20, but at 60 it holds up
  // the queue and both entries stay.
  const Case cases[] = {{0, 1, {30}, 1, 1},          {3, 30, {30}, 60, 0},        {5, 45, {30, 30, 0}, 75, 2},
                        {7, 60, {0, 30}, 90, 0},     {6, 55, {30, 0, 10}, 85, 2}, {10, 45, {80}, 100, 0},
                        {2, 20, {kGone, 30}, 50, 0}, {7, 60, {kGone, 30}, 60, 2}, {5, 50, {80}, 100, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &test - cases);
    Begin(GameModes::JiQiRen);
    player.SetBaoShi(test.satiety);
    for (const float food : test.foods) queue.push_back(food == kGone ? 9999 : Stock(food).FoodWeiYiIndex);
    Play("tap BingXiang\ntype BaoShiDD " + std::to_string(test.setting) + "\nright-click");
    Play("tap Chuang\ntap ShuiJiao1Button\nfinish");
    EXPECT_EQ(player.BaoShi(), test.satiety_after);
    EXPECT_EQ(queue.size(), test.left);
  }
}

}  // namespace
}  // namespace oneroom
