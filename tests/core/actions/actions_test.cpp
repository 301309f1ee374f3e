/*
 * Runs timed actions through the one driver and measures what they cost in game minutes and what
 * they change in needs, buffs, statistics and water use. With animations an action runs over
 * several frames, during which the driver refuses to start another; skipped, it covers its minutes
 * without showing the action screen. Tests that watch an action under way turn skipping off
 * themselves.
 */
#include <functional>

#include "core/actions/action_driver.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/save/save_screen.h"
#include "core/settings/settings_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/text.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

using Driver = XingDongController;

class ActionsTest : public LifeTest {
 protected:
  static Driver& driver() { return Driver::GetInstance(); }
};

TEST_F(ActionsTest, EachTakesItsGameTimeWithAndWithoutAnimations) {
  struct Case {
    const char* name;
    Need need;
    float from;
    std::function<void(Driver&)> start;
    int stepped, skipped;
    float to;
  };
  // The minutes follow from the rates: a shower cleans 2.5 a minute, so 0 to 100 takes 40, and a
  // toilet visit restores 5 a minute, so 96 points fit into 20. An action without need still has a
  // minimum, such as 15 for the shower. A skipped rest runs 6 minutes longer than a stepped one,
  // 496 against 490 and 36 against 30.
  const Case cases[] = {
      {"nap", Need::TiLi, 50, [](Driver& d) { d.ShuiJiao(1); }, 60, 60, 62.5f},
      {"rest", Need::TiLi, 0, &Driver::ShuiJiaoZhiTiLiMan, 490, 496, 100},
      {"needless rest", Need::TiLi, 100, &Driver::ShuiJiaoZhiTiLiMan, 30, 36, 100},
      {"shower", Need::QingJie, 0, &Driver::XiZao, 40, 40, 100},
      {"needless shower", Need::QingJie, 99.5f, &Driver::XiZao, 15, 15, 100},
      {"toilet", Need::RuCe, 4, &Driver::ShangCeSuo, 20, 20, 100},
      {"needless toilet", Need::RuCe, 100, &Driver::ShangCeSuo, 5, 5, 100},
      {"exercise", Need::JianKang, 50, [](Driver& d) { d.YunDong(1); }, 60, 60, 65},
      {"games", Need::XinQing, 20, [](Driver& d) { d.WanYouXi(2); }, 120, 120, 70},
  };
  for (const Case& c : cases) {
    for (const bool skip : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (skip ? ", skipped" : ""));
      SettingsData::isTiaoGuoDongHua = skip;
      SetTime(1, kStart);
      for (const Need need : kAllNeeds) player.SetNeed(need, need == c.need ? c.from : 95);
      c.start(driver());
      EXPECT_EQ(game().InSight("XingDongJieMian"), !skip);
      game().WaitForAction();
      EXPECT_EQ(Elapsed(), skip ? c.skipped : c.stepped);
      EXPECT_NEAR(player.NeedValue(c.need), c.to, 0.01);
      EXPECT_EQ(player.DangQianZhuangTai, PlayerZhuangTai::PuTong);
      EXPECT_EQ(apartment.JieMianSuoNum, 0);
    }
  }
  EXPECT_EQ(GameData::TongJi.YunDongTime, 2);
  EXPECT_EQ(GameData::TongJi.WanYouXiTime, 4);
  // Both rounds shower for 40 + 15 = 55 minutes at 0.3 a minute and visit the toilet twice at 1.5
  // each, so the total is 2 * 19.5 = 39.
  EXPECT_NEAR(apartment.ShuiFei, 2 * (55 * 0.3 + 2 * 1.5), 0.01);
}

TEST_F(ActionsTest, ALongShowerTakesNoLongerToWatchThanAShortOne) {
  SettingsData::isTiaoGuoDongHua = false;
  for (const float cleanliness : {0.f, 100.f}) {
    player.SetQingJie(cleanliness);
    driver().XiZao();
    game().Wait(0.45);
    EXPECT_FALSE(Driver::CanStart());
    game().Wait(0.15);
    EXPECT_TRUE(Driver::CanStart());
  }
}

TEST_F(ActionsTest, EffectsComeInOrderAroundTheClock) {
  for (const bool skippable : {false, true}) {
    SetTime(1, kStart);
    std::string story;
    const auto note = [&](const std::string& what) {
      story += what + "@" + std::to_string(Elapsed()) + (Driver::CanStart() ? " free" : " ");
    };
    // on_step runs before the clock takes its minutes, hence the first 5 at minute 0. on_end finds
    // the clock moved but the driver still busy, and by on_over the driver is free to start
    // something new. When skippable, the ten minutes come as one step.
    driver().Perform({.state = PlayerZhuangTai::KanBing,
                      .animation = DongHuaType::KanBing,
                      .minutes = 10,
                      .pace = kWorkPace,
                      .skippable = skippable,
                      .on_step = [&](int minutes) { note(std::to_string(minutes)); },
                      .on_end = [&] { note("end"); },
                      .on_over = [&] { note("over"); }});
    game().WaitForAction();
    EXPECT_EQ(story, skippable ? "10@0 end@10 over@10 free" : "5@0 5@5 end@10 over@10 free");
  }
}

TEST_F(ActionsTest, WhileOneRunsNothingElseStartsOrIsSaved) {
  SettingsData::isTiaoGuoDongHua = false;
  driver().ShuiJiao(1);
  game().Wait(0.15);
  EXPECT_THAT(game().Find("DuTiao").state().value, testing::AllOf(testing::Gt(0), testing::Lt(1)));
  driver().YunDong(2);
  SaveController::GetInstance().SaveAll();
  Play("right-click\nfinish\nwait 5");
  EXPECT_EQ(Elapsed(), 60);
  EXPECT_EQ(GameData::TongJi.YunDongTime, 0);
  EXPECT_FALSE(GameData::HasSave(GameModes::Test));
}

TEST_F(ActionsTest, OnlySleepingUntilRestedCuresExhaustion) {
  player.SetTiLi(0);
  driver().ShuiJiao(1);
  Give(BuffType::Kun);
  driver().ShuiJiao(1);
  EXPECT_TRUE(player.HasBuff(BuffType::Kun));
  driver().ShuiJiaoZhiTiLiMan();
  EXPECT_FALSE(player.HasBuff(BuffType::Kun));
}

TEST_F(ActionsTest, TheWornOutFallAsleepIfSleepWouldHelp) {
  const auto minutes_of_an_hours_exercise = [this](bool automatic) {
    GameData::World.isZiDongShuiJiao = automatic;
    SetTime(1, kStart);
    for (const Need need : kAllNeeds) player.SetNeed(need, need == Need::TiLi ? 0 : 99);
    driver().YunDong(1);
    return Elapsed();
  };
  EXPECT_EQ(minutes_of_an_hours_exercise(false), 60);
  // 496 is what a skipped rest from 0 takes in the table above. With the stamina factor at 0, or
  // in the robot mode, sleep would gain nothing, so no rest follows.
  EXPECT_EQ(minutes_of_an_hours_exercise(true), 60 + 496);
  Give(BuffType::YanRe).Of(Need::TiLi).ZJ = 0;
  EXPECT_EQ(minutes_of_an_hours_exercise(true), 60);
  Begin(GameModes::JiQiRen);
  EXPECT_EQ(minutes_of_an_hours_exercise(true), 60);
}

TEST_F(ActionsTest, OneLongSleepInFiveBringsADreamWhichNeverStacks) {
  // Buffs do not run down in this mode, so a dream stays held until it is removed here. That is
  // why 200 nights without forgetting yield a single one.
  Begin(GameModes::JiQiRen);
  const auto dreams_in_200 = [this](int hours, bool forget) {
    int dreams = 0;
    for (int night = 0; night < 200; ++night) {
      if (forget) RemoveBuffs(BuffType::MeiMeng);
      SetTime(1, kStart);
      const float before = player.ChuangYi_Other;
      driver().ShuiJiao(hours);
      const int gain = static_cast<int>(player.ChuangYi_Other - before);
      if (gain == 0) continue;
      ++dreams;
      EXPECT_TRUE(gain >= 10 && gain <= 30) << gain;
      EXPECT_THAT(Feed(), testing::EndsWith(Fill(GameText(game_text::kHadSweetDream), {{"*", gain}})));
    }
    return dreams;
  };
  EXPECT_EQ(dreams_in_200(5, true), 0);
  EXPECT_EQ(dreams_in_200(6, false), 1);
  // One in five of 200 nights is 40; the tolerance of 20 leaves room for chance.
  EXPECT_NEAR(dreams_in_200(6, true), 40, 20);
}

TEST_F(ActionsTest, GamesSparkALittleCreativity) {
  const float before = player.ChuangYi_Other;
  driver().WanYouXi(2);
  EXPECT_NEAR(player.ChuangYi_Other - before, 7.5, 2.5);
}

}  // namespace
}  // namespace oneroom
