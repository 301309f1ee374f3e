/*
 * Plays runs with the automations of the rewards screen switched on or off and checks when each
 * one acts. The fixture flips a switch on the screen, starts an action through XingDongController
 * and waits for it to end, which gives the automations their turn; the meal plan is also called
 * directly. Statistics grow through a test, so the expected meal counts are running totals.
 */
#include "core/achievements/achievements.h"
#include "core/actions/action_driver.h"
#include "core/records/apartment_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "services/rewards/automations.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

class RewardsTest : public GameTest {
 protected:
  // A run in which nothing is locked.
  void RunWith(const std::string& automation) {
    NewRun(GameModes::FuJia, RenWuType::WuCai);
    Play("tap JiangLiButton\ntap " + automation + "/KaiToggle\nright-click");
  }
  // Counts as a full sleep for the automatic saving, unlike the ShuiJiao(1) used further down.
  void Sleep() {
    XingDongController::GetInstance().ShuiJiaoZhiTiLiMan();
    game().WaitForAction();
  }
  // An ordinary action whose own effect does not matter; it gives a waiting automation the
  // occasion to start.
  void DoSomething() {
    XingDongController::GetInstance().ShangCeSuo();
    game().WaitForAction();
  }
};

TEST_F(RewardsTest, AnAutomationUnlocksAtItsThresholdForThatCharacterAlone) {
  GameData::ThisGameMode = GameModes::PuTong;  // the thresholds are read before a run starts
  // One achievement, unlocked for ShenLv alone. The table built below gives each achievement the
  // same points, so ShenLv's total equals that number while ZhaiNan's unlocked total stays short
  // of it.
  ChengJiuManager::GetInstance().JieSuoChengJiu(10001, RenWuType::ShenLv);
  const auto open_with_points = [&](RenWuType character, int points) {
    std::string table = "id,JiFen,JieSuoJiFen,JieSuoTiaoJian\r\n";
    for (const int id : GameConfig::ChengJiuConfig.Ids())
      table += std::to_string(id) + "," + std::to_string(points) + ",0,0\r\n";
    GameConfig::ChengJiuConfig.Parse("ChengJiu", table);
    NewRun(GameModes::PuTong, character);
    game().Tap("JiangLiButton");
  };
  using enum GongNengType;
  const std::pair<std::string, GongNengType> sections[] = {
      {"XiZao", ZiDongXiZao}, {"YunDong", ZiDongYunDong}, {"TaoCan", TaoCanJiHua}, {"ShuiJiao", ZiDongShuiJiao}};
  for (const auto& [section, type] : sections) {
    const int needed = JiFenYaoQiu(type);
    // ShenLv is one point short, and ZhaiNan has a table worth enough but not the achievement. In
    // both cases the switch cannot be tapped, which the playtest reports by throwing.
    for (const auto& [character, points] : {std::pair{RenWuType::ShenLv, needed - 1}, {RenWuType::ZhaiNan, needed}}) {
      open_with_points(character, points);
      game().Expect(section, "所需成就点：" + std::to_string(needed));
      EXPECT_THROW(game().Tap(section + "/KaiToggle"), playtest::Failure);
    }
    open_with_points(RenWuType::ShenLv, needed);
    EXPECT_EQ(game().TextOf("JiFenText"), std::to_string(needed));
    game().Expect(section, "已解锁");
    game().Tap(section + "/KaiToggle");
    // The switch has to come back from the save, not just stay set in memory.
    Play("save\ncontinue PuTong\ntap JiangLiButton");
    EXPECT_TRUE(game().Find(section + "/KaiToggle").state().checked);
  }
}

TEST_F(RewardsTest, TheSwitchesStartTheShowerTheExerciseAndTheSleep) {
  const std::pair<std::string, Need> automations[] = {
      {"XiZao", Need::QingJie}, {"YunDong", Need::JianKang}, {"ShuiJiao", Need::TiLi}};
  for (const auto& [automation, need] : automations) {
    for (const bool on : {true, false}) {
      RunWith(automation);
      // RunWith has already switched it on, so this tests switching off and not merely a switch
      // that was left alone.
      if (!on) Play("tap JiangLiButton\ntap " + automation + "/GuanToggle\nright-click");
      const float low = need == Need::JianKang ? 9 : 0.9f;
      player.SetNeed(need, low);
      DoSomething();
      // The margin of 1 keeps small changes made by the action itself from passing for the work of
      // the automation.
      EXPECT_EQ(player.NeedValue(need) > low + 1, on) << automation;
    }
  }
}

TEST_F(RewardsTest, TheMealPlanServesTheHungryWhoCanPay) {
  RunWith("TaoCan");
  const auto meals_served = [&](float satiety, float cash) {
    player.SetBaoShi(satiety);
    apartment.money = cash;
    TaoCanJiHua();
    return GameData::TongJi.ZhengCanCiShu;
  };
  // Each of these misses by a hundredth: satiety may be at most 10, and a meal costs 70.
  EXPECT_EQ(meals_served(10.01f, 70), 0);
  EXPECT_EQ(meals_served(10, 69.99f), 0);

  // Cleared so that the total of 8 below comes from the meal alone. The last check then shows that
  // all 8 points went to a single attribute.
  for (const Attribute attribute : kAllAttributes) player.Bonus(attribute) = 0;
  EXPECT_EQ(meals_served(10, 70), 1);
  EXPECT_EQ(apartment.Money(), 0);
  EXPECT_EQ(apartment.MinuteNum(), 9 * 60 + 20);
  EXPECT_GT(player.BaoShi(), 95);
  EXPECT_EQ(player.DangQianZhuangTai, PlayerZhuangTai::PuTong);
  EXPECT_EQ(player.ZongShuXing(), 8);
  EXPECT_TRUE(std::ranges::any_of(kAllAttributes, [&](Attribute attribute) { return player.Total(attribute) == 8; }));

  player.SetBaoShi(10);
  apartment.money = 1000;
  // Here the plan is not called directly; it has to start by itself around an ordinary action.
  DoSomething();
  EXPECT_EQ(GameData::TongJi.ZhengCanCiShu, 2);
  GameData::World.isTaoCanJiHua = false;
  EXPECT_EQ(meals_served(0, 1000), 2);
}

TEST_F(RewardsTest, EveryFifteenthFullSleepSavesFirst) {
  NewRun(GameModes::JiQiRen);
  const auto sleeps_until_saved = [&] {
    std::filesystem::remove(GameData::SavePath(GameModes::JiQiRen));
    int sleeps = 0;
    // Stops at 20, so a save that fails to appear gives a wrong count instead of an endless loop.
    for (; sleeps < 20 && !GameData::HasSave(GameModes::JiQiRen); ++sleeps) Sleep();
    return sleeps;
  };
  Play("tap JiangLiButton\ntap ZiDongSave/KaiToggle\nright-click");
  EXPECT_EQ(sleeps_until_saved(), 15);
  EXPECT_THAT(Feed(), testing::HasSubstr(GameUi(game_ui::kAutoSaved)));

  // This sleep counts as the first. The one with saving off and the short one do not count, nor do
  // they reset the count, so 14 more are needed.
  Sleep();
  GameData::World.isZiDongSave = false;
  Sleep();
  GameData::World.isZiDongSave = true;
  XingDongController::GetInstance().ShuiJiao(1);
  game().WaitForAction();
  EXPECT_EQ(sleeps_until_saved(), 14);

  // The save was made before the fifteenth sleep, so loading it leads back to an earlier minute
  // than this one. The further sleep is lost with the load and the saved count starts afresh,
  // which is why a full 15 are needed again.
  const int on_waking = apartment.MinuteNum();
  Sleep();
  Play("continue JiQiRen");
  EXPECT_LT(apartment.MinuteNum(), on_waking);
  EXPECT_EQ(sleeps_until_saved(), 15);
}

}  // namespace
}  // namespace oneroom
