/*
 * Tests the hardships of single characters: stress, attacks of illness, inspiration and
 * forgetting. Most of them strike at midnight, so MidnightBefore jumps to the last minute of a day
 * and lets it pass. The days jumped over are not played, and the tests then read the records, the
 * feed and the screen.
 */
#include <optional>

#include "core/clock/buffs.h"
#include "core/clock/clock.h"
#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "events/inspiration.h"
#include "events/story_test.h"
#include "events/stress.h"

// What each character has to live with, day by day.
namespace oneroom {
namespace {

using testing::HasSubstr;

class Characters : public StoryTest {
 protected:
  // The day given is the one that begins: 2 sets the clock to day 1, 23:59. The state is what the
  // player is doing in that last minute.
  void MidnightBefore(int day, PlayerZhuangTai state = PlayerZhuangTai::PuTong) {
    SetClock(day - 1, 23, 59);
    PassMinutesIn(state, 1);
  }
};

TEST_F(Characters, StressFollowsCashAndHealth) {
  Begin(RenWuType::ShenLv);
  // The cash values lie on both sides of each limit: from 100000 stress falls by 1, from 50000 it
  // rests, from 20000 it rises by 1 and below that by 2. Illness comes on top, 6 for DaBing and 3
  // for XiaoBing, so the last case rises by 5. The DaBing of the case before must no longer count
  // there.
  const struct {
    float cash;
    std::optional<BuffType> falls_ill;
    float change;
  } days[] = {{100000, {}, -1},
              {99999, {}, 0},
              {50000, {}, 0},
              {49999, {}, 1},
              {20000, {}, 1},
              {19999, {}, 2},
              {60000, BuffType::DaBing, 6},
              {19999, BuffType::XiaoBing, 2 + 3}};
  for (const auto& [cash, falls_ill, change] : days) {
    story._YaLiZhi = 10;
    apartment.money = cash;
    if (falls_ill) AddBuff(*falls_ill);
    MidnightBefore(2);
    EXPECT_EQ(story.YaLiZhi(), 10 + change) << cash;
  }
}

// In LongTime mode the same character has no stress at all: the 95 is ignored and the display is
// absent. The second half repeats this in a run where it does count.
TEST_F(Characters, StressDarkensTheRoomAndEndsOnlyHerRun) {
  NewRun(GameModes::LongTime, RenWuType::ShenLv);
  AddStress(95);
  EXPECT_EQ(story.YaLiZhi(), 10);
  EXPECT_FALSE(game().InSight("YaLiZhiText"));

  Restart();
  Begin(RenWuType::ShenLv);
  story.SetYaLiZhi(-5);
  EXPECT_EQ(story.YaLiZhi(), 0);
  story.SetYaLiZhi(50);
  EXPECT_FALSE(game().InSight("ShuGangImgGO"));
  story.SetYaLiZhi(94);
  EXPECT_FLOAT_EQ(game().Find("ShuGangImgGO").state().alpha, 0.8f);
  EXPECT_FALSE(IsRunOver());
  story.SetYaLiZhi(150);
  // The value may go one past 100, but the text stops at 100.0%.
  EXPECT_EQ(story.YaLiZhi(), 101);
  game().Expect("YaLiZhiText", " 100.0%");
  EXPECT_EQ(player.ThisPlayerEndType, EndType::YaLiManLe);
}

TEST_F(Characters, EachUntreatedAttackIsWorseAndTheThirdIsTheLast) {
  Begin(RenWuType::BaiJvYi);
  // A month has 28 days here. The second to fourth entries give the attacks: day 7, day 28 + 12 =
  // 40 and day 56 + 5 = 61. The 6 in front brings no attack, as the first check shows. Each attack
  // replaces the illness before it by a worse one.
  story.FaBingDayList = {6, 7, 12, 5};
  AddBuff(BuffType::XiaoBing);
  MidnightBefore(6);
  EXPECT_FALSE(player.HasBuff(BuffType::DaBing));
  MidnightBefore(7);
  EXPECT_TRUE(player.HasBuff(BuffType::DaBing));
  EXPECT_FALSE(player.HasBuff(BuffType::XiaoBing));
  EXPECT_THAT(Feed(), HasSubstr(GameText(game_text::kIllnessAttack)));
  MidnightBefore(28 + 12);
  EXPECT_TRUE(player.HasBuff(BuffType::BingRuGaoHuang));
  EXPECT_FALSE(player.HasBuff(BuffType::DaBing));
  EXPECT_FALSE(IsRunOver());
  MidnightBefore(56 + 5);
  EXPECT_EQ(player.ThisPlayerEndType, EndType::JiuBingBuYi);
}

TEST_F(Characters, WuCaiGainsInspirationDailyAndSpendsItByTheHour) {
  NewRun(GameModes::FuJia, RenWuType::WuCai);
  story.MeiRiLingGanList = {1, 2, 3};
  MidnightBefore(2);
  EXPECT_FALSE(PayInspirationForWork(3));
  EXPECT_EQ(Dismiss(), GameUi(game_ui::kTooLittleInspiration));
  MidnightBefore(3, PlayerZhuangTai::LvYou);
  game().Expect("FaBingShuoMingText", GameUi(game_ui::kInspiration) + "13\n");
  // Paying exactly what is there succeeds and leaves 0.
  EXPECT_TRUE(PayInspirationForWork(13));
  game().Expect("FaBingShuoMingText", GameUi(game_ui::kInspiration) + "0\n");

  // The character is switched in the middle of the run to show that MeiQian works without
  // inspiration: a payment of 4 succeeds at 0 and takes nothing.
  player.ThisPlayerRenWuType = RenWuType::MeiQian;
  EXPECT_TRUE(PayInspirationForWork(4));
  EXPECT_EQ(story.LingGan, 0);
}

TEST_F(Characters, ShiYiForgetsEveryMonday) {
  NewRun(GameModes::FuJia, RenWuType::ShiYi);
  player.BianCheng_Other = player.RenQi_Other = 1000;
  KeChengData& finished = *player.KeChengXueXiDic.begin()[0].second;
  KeChengData& begun = *player.KeChengXueXiDic.begin()[1].second;
  finished.YiXueXiTimeMin = 600;
  finished.YouXianJi = 99999;
  begun.YiXueXiTimeMin = 300;
  // Day 7 is a Sunday and must cost nothing. Day 8 takes a tenth of the skill once, 1000 to 900; a
  // loss on both days would leave 810. Of the study time, 600 minutes lose 480, and 300 stop at 0.
  MidnightBefore(7);
  MidnightBefore(8);
  EXPECT_FLOAT_EQ(player.BianCheng_Other, 900);
  EXPECT_EQ(player.RenQi_Other, 1000);
  EXPECT_EQ(finished.YiXueXiTimeMin, 120);
  EXPECT_EQ(finished.YouXianJi, -1);
  EXPECT_EQ(begun.YiXueXiTimeMin, 0);
}

}  // namespace
}  // namespace oneroom
