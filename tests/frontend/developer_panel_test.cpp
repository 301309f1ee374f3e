/*
 * Taps the controls of the developer panel and compares the records before and after, then calls
 * some of its functions directly for cases that the buttons do not cover. The battle record at the
 * end stands by itself and needs no game.
 */
#include "frontend/developer/developer_panel.h"

#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "frontend/developer/battle_record.h"
#include "platform/scene.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

using DeveloperPanelTest = GameTest;

TEST_F(DeveloperPanelTest, StartsHiddenAndItsControlsChangeTheRun) {
  NewRun(GameModes::FuJia, RenWuType::WuCai);
  EXPECT_FALSE(game().InSight("TestJieMian"));
  ShowScreen("TestJieMian");
  // Fixed starting values, so that the sums below do not depend on what the character brings
  // along.
  GameData::ChangJing.money = 0;
  GameData::ShiJian.LingGan = 5;
  const int attributes = GameData::Player.ZongShuXing();
  const std::size_t abilities = GameData::Player.HuiHuaNengLiList.size();

  for (const char* control :
       {"现金+10000", "总收入+100000", "体力-20", "属性+1000", "灵感+10", "绘画能力", "绘画能力"}) {
    game().Tap(control);
  }
  EXPECT_EQ(GameData::ChangJing.Money(), 10000);
  EXPECT_EQ(GameData::TongJi.ZongShouRu, 100000);
  EXPECT_EQ(GameData::Player.TiLi(), 80);
  // The control adds 1000 to each of the six attributes, so the total grows by 6000.
  EXPECT_EQ(GameData::Player.ZongShuXing(), attributes + 6000);
  EXPECT_EQ(GameData::ShiJian.LingGan, 15);
  // The control is tapped twice, for ten abilities each time.
  EXPECT_EQ(GameData::Player.HuiHuaNengLiList.size(), abilities + 20);

  Play("type XiaoXiInput 喵喵\ntap XiaoXiButton\ntap 快进1小时");
  EXPECT_THAT(Feed(), testing::HasSubstr("喵喵"));
  TestController::JiaTimeHour(0.5f);
  // 0.01 of an hour is 0.6 of a minute, which is dropped: 9:00 plus one hour plus 30 minutes gives
  // 10:30.
  TestController::JiaTimeHour(0.01f);
  EXPECT_EQ(GameData::ChangJing.MinuteNum(), 10 * 60 + 30);

  // The first tap brings the money from 10000 to exactly 0, which is still allowed; the second
  // makes it negative and ends the run.
  game().Tap("现金-10000");
  EXPECT_FALSE(IsRunOver());
  game().Tap("现金-10000");
  EXPECT_TRUE(IsRunOver());
}

TEST_F(DeveloperPanelTest, AnIllnessReplacesTheMilderOnes) {
  using enum BuffType;
  // Each step works on what the one before left behind. A repeated illness is not doubled, a
  // graver one removes the milder, and a mild one may join a graver. The last step removes
  // XiaoBing and adds nothing beside BingRuGaoHuang.
  const std::pair<int, std::vector<BuffType>> steps[] = {{4, {}},
                                                         {1, {XiaoBing}},
                                                         {1, {XiaoBing}},
                                                         {2, {DaBing}},
                                                         {1, {DaBing, XiaoBing}},
                                                         {3, {BingRuGaoHuang}},
                                                         {1, {BingRuGaoHuang, XiaoBing}},
                                                         {2, {BingRuGaoHuang}}};
  NewRun();
  GameData::Player.PlayerBuffList.clear();
  for (const auto& [stage, expected] : steps) {
    TestController::ZengJiaBuff(stage);
    // Size and membership together prove the exact set, because no type is listed twice.
    EXPECT_EQ(GameData::Player.PlayerBuffList.size(), expected.size()) << stage;
    for (const BuffType type : expected) EXPECT_TRUE(GameData::Player.HasBuff(type)) << stage;
  }
}

TEST(BattleRecordTest, StartingOverKeepsOnlyWhatWasPaidIn) {
  ZhanLiWangData record{.ZhanLi_Other = 7, .Level = 3, .ChongZhiNum = 5};
  record.ChuShiHua();
  // The total is back at 100, whatever the level and the other share were.
  EXPECT_EQ(record.ZongZhanLi(), 100);
  EXPECT_EQ(record.ChongZhiNum, 5);
}

}  // namespace
}  // namespace oneroom
