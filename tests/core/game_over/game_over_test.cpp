/*
 * Drives runs to their ends through neglected needs, unpaid bills, debt, the last midnight and
 * direct calls to EndRun, then checks the text shown and the end type recorded. Neglect passes
 * minutes until the run is over, and ExpectEnd compares the outcome. The last two tests look at
 * what follows an end: a later cause changes nothing, and an ended run that tries to save leaves
 * the earlier save intact.
 */
#include "core/game_over/game_over.h"

#include "core/actions/action_driver.h"
#include "core/records/player_data.h"
#include "core/save/save_screen.h"
#include "core/scene_names.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/ui/markup.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

class GameOverTest : public LifeTest {
 protected:
  // Minutes until the run ends, with every need but one looked after.
  int Neglect(Need neglected) {
    int minutes = 0;
    // The day's limit makes a need that does not kill show up as a wrong count instead of an
    // endless loop.
    for (; !IsRunOver() && minutes < kMinutesPerDay; ++minutes) {
      // Set again before each minute, so that the neglected need stays at 0 and the others cannot
      // end the run first.
      for (const Need need : kAllNeeds) player.SetNeed(need, need == neglected ? 0 : 50);
      PassMinutes(1);
    }
    return minutes;
  }

  void ExpectEnd(int text, EndType end, int years = 0) {
    // A failed assertion here leaves this helper but not the test that called it.
    ASSERT_TRUE(IsRunOver());
    EXPECT_EQ(game().TextOf("GameOverJieMian/MiaoShuText"),
              ui::PlainText(Fill(GameText(text), {{"*", 5}, {"&", years}})));
    EXPECT_EQ(player.ThisPlayerEndType, end);
  }
};

TEST_F(GameOverTest, HungerKillsAfterTwoWarnings) {
  EXPECT_EQ(Neglect(Need::BaoShi), kBuffMinutes);
  ExpectEnd(game_text::kStarved, EndType::ESi);
  EXPECT_EQ(TimesInFeed(GameText(game_text::kAboutToStarve)), 2);
}

TEST_F(GameOverTest, ExhaustionKillsAfterTwoWarnings) {
  EXPECT_EQ(Neglect(Need::TiLi), kBuffMinutes);
  ExpectEnd(game_text::kCollapsed, EndType::CuSi);
  EXPECT_EQ(TimesInFeed(GameText(game_text::kAboutToCollapse)), 2);
}

TEST_F(GameOverTest, AnUntreatedIllnessKillsAtTheEndOfItsThirdStage) {
  EXPECT_EQ(Neglect(Need::JianKang), 3 * kBuffMinutes - 2);  // a stage's first minute is the last of the one before
  ExpectEnd(game_text::kIllTooLong, EndType::JiuBingBuYi);
}

TEST_F(GameOverTest, ABillThatCannotBePaidBankrupts) {
  apartment.money = 6000;
  // Minute 1379 is 22:59 on day 28, so the one minute passed brings 23:00 and the bill.
  SetTime(28, 23 * 60 - 1);
  PassMinutes(1);
  ExpectEnd(game_text::kRuinedByBills, EndType::PoChan);
}

TEST_F(GameOverTest, ABankruptcyShowsTheCauseWrittenLast) {
  apartment.SetMoney(-0.01f);
  ExpectEnd(game_text::kRuinedByPenalty, EndType::PoChan);

  Begin(GameModes::Test);
  // This charge leaves the run going but records its cause, so the same -0.01 that gave the
  // penalty text above now gives the bills text.
  apartment.KouChuZongShengHuoFei(1);
  ASSERT_FALSE(IsRunOver());
  apartment.SetMoney(-0.01f);
  ExpectEnd(game_text::kRuinedByBills, EndType::PoChan);
}

TEST_F(GameOverTest, EachModeEndsAtTheMidnightAfterItsLastDay) {
  using enum GameModes;
  for (const auto& [mode, years] :
       {std::pair{PuTong, 2}, {LongTime, 5}, {JiQiRen, 1}, {KunNan, 2}, {Test, 2}, {FuJia, 1}}) {
    SCOPED_TRACE(IndexOf(mode));
    Begin(mode);
    // With 112 days to a year, a two-year mode survives the midnight after day 223 and ends at the
    // one after day 224.
    SetTime(years * 112 - 1, kMinutesPerDay - 1);
    PassMinutes(1);
    EXPECT_FALSE(IsRunOver());
    SetTime(years * 112, kMinutesPerDay - 1);
    PassMinutes(1);
    ExpectEnd(game_text::kTimeIsUp, EndType::ShiJianDaoLe, years);
  }
}

TEST_F(GameOverTest, TheFirstCauseStandsAndTheEndSceneFollowsInFiveSeconds) {
  EndRun(EndTextType::YaLiManLe);
  game().Wait(3);
  EndRun(EndTextType::ESi);
  // Brings the time since the first EndRun to 4.5 seconds; the 0.6 below makes 5.1. Had the second
  // EndRun restarted the wait, the end scene would not be there yet.
  Play("right-click\nwait 1.5");
  ExpectEnd(game_text::kCrushedByStress, EndType::YaLiManLe);
  game().Wait(0.6);
  EXPECT_EQ(ActiveSceneName(), kEndScene);
}

TEST_F(GameOverTest, ADeadRunStaysLockedAndIsNeverSavedOverTheLastGoodOne) {
  game().Save();
  world.isZiDongShuiJiao = world.isZiDongSave = true;
  world.DangQianShuiMianCiShu = WorldData::ZiDongSaveShuiMianCiShu - 1;
  player.SetTiLi(0);
  Give(BuffType::Kun).ShengYuChiXuTimeMin = 30;

  XingDongController& driver = XingDongController::GetInstance();
  driver.WanYouXi(1);
  ExpectEnd(game_text::kCollapsed, EndType::CuSi);
  EXPECT_GT(apartment.JieMianSuoNum, 0);
  driver.ShuiJiaoZhiTiLiMan();
  driver.XiZao();
  // The 60 minutes come from WanYouXi alone: the two actions asked for after the end take no time.
  EXPECT_EQ(Elapsed(), 60);
  SaveController::GetInstance().WuXianShiSave();
  SaveController::GetInstance().SaveAll();
  game().Wait(1);

  game().ContinueRun(GameModes::Test);
  EXPECT_FALSE(IsRunOver());
  // Zero elapsed minutes show that the run loaded is the one saved at the top.
  EXPECT_EQ(Elapsed(), 0);
}

}  // namespace
}  // namespace oneroom
