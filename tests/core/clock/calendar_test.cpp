/*
 * Checks what the calendar brings at fixed hours: bills, notices, season buffs, ageing food and
 * the reset of date counters. Reach puts the clock one minute before the wanted hour and lets that
 * minute pass, so the hour is crossed and its events fire. A month has 28 days, so day 29 opens
 * the second.
 */
#include "core/game_over/game_over.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/tables/text_rows/game_huo_dong.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/text.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

class CalendarTest : public LifeTest {
 protected:
  void Reach(int day, int hour) {
    // Hour 0 is reached from the end of the previous day: day 2 at 0 starts on day 1 at minute
    // 1439. For hour 23 the start is (1380 + 1439) % 1440 = 1379, or 22:59.
    SetTime(hour == 0 ? day - 1 : day, (hour * 60 + kMinutesPerDay - 1) % kMinutesPerDay);
    // KanBing uses no electricity or water and leaves the needs alone, so the meters hold just
    // what a test put there.
    PassMinutesIn(PlayerZhuangTai::KanBing, 1);
  }
};

TEST_F(CalendarTest, TheBillComesOnTheLastEveningOfAMonthAndClearsTheMeters) {
  struct Case {
    GameModes mode;
    int day;
    float rent;
    const char* total;
  };
  for (const Case& c :
       {Case{GameModes::Test, 28, 6000, "6256.50"}, Case{GameModes::JiQiRen, 56, 6000, "6256.50"},
        Case{GameModes::LongTime, 28, 2000, "2256.50"}, Case{GameModes::KunNan, 140, 62000, "62256.50"}}) {
    SCOPED_TRACE(c.total);
    Begin(c.mode);
    // 256.5 is 4.5 for water, 12 for electricity and a fixed 240. The money matches the bill
    // exactly, so it falls to 0 without ending the run.
    apartment.money = c.rent + 256.5f;
    apartment.ShuiFei = 4.5f;
    apartment.DianFei = 12;
    Reach(c.day - 1, 23);
    Reach(c.day, 22);
    EXPECT_GT(apartment.Money(), 0);
    Reach(c.day, 23);
    EXPECT_EQ(apartment.Money(), 0);
    EXPECT_FALSE(IsRunOver());
    EXPECT_EQ(apartment.ShuiFei + apartment.DianFei, 0);
    EXPECT_EQ(TimesInFeed(Fill(GameText(game_text::kBillsPaid), {{"*", c.total}})), 1);
  }
}

TEST_F(CalendarTest, ACharactersDailyRuleRunsInTheirOwnModeOnly) {
  for (const GameModes mode : {GameModes::FuJia, GameModes::PuTong}) {
    Begin(mode);
    player.ThisPlayerRenWuType = RenWuType::WuCai;
    Reach(2, 0);
    EXPECT_EQ(GameData::ShiJian.LingGan > 0, mode == GameModes::FuJia);
  }
}

TEST_F(CalendarTest, NoticesComeOnTheirDaysOnly) {
  struct Case {
    GameModes mode;
    int day, hour;
    std::string line;
    int times;
  };
  const Case cases[] = {
      {GameModes::Test, 21, 12, GameText(game_text::kBillsAreDue), 1},
      {GameModes::Test, 22, 12, GameText(game_text::kBillsAreDue), 0},
      {GameModes::LongTime, 29, 0, GameText(game_text::kRentHasRisen), 1},
      {GameModes::KunNan, 57, 0, GameText(game_text::kRentHasRisen), 1},
      {GameModes::KunNan, 30, 0, GameText(game_text::kRentHasRisen), 0},
      {GameModes::Test, 29, 0, GameText(game_text::kRentHasRisen), 0},
      {GameModes::Test, 28 + 12, 0, HuoDongText(game_huo_dong::kGameContestOpens), 1},
      {GameModes::Test, 12, 0, HuoDongText(game_huo_dong::kGameContestOpens), 0},
  };
  for (const Case& c : cases) {
    Begin(c.mode);
    Reach(c.day, c.hour);
    EXPECT_EQ(TimesInFeed(c.line), c.times) << c.line << " on day " << c.day;
  }
}

TEST_F(CalendarTest, SummerIsHotAndWinterCold) {
  for (const int month : {2, 3, 4, 5}) {
    // Crossing a second midnight would reveal a season buff given twice, as the list may hold one
    // at most.
    Reach((month - 1) * kDaysPerMonth + 1, 0);
    Reach((month - 1) * kDaysPerMonth + 2, 0);
    EXPECT_EQ(player.HasBuff(BuffType::YanRe), month == 2);
    EXPECT_EQ(player.HasBuff(BuffType::HanLeng), month == 4);
    EXPECT_LE(player.PlayerBuffList.size(), 1);
  }
}

TEST_F(CalendarTest, FoodAgesOvernightUntilTheRunHasEnded) {
  const auto milk = std::make_shared<FoodData>();
  milk->Type = FoodType::YinLiao;
  milk->ID = 20001;
  milk->SetBaoZhiDay(2);
  apartment.BingXiangYinLiaoList.push_back(milk);
  Reach(2, 0);
  EXPECT_EQ(milk->BaoZhiDay(), 1);
  EndRun(EndTextType::ESi);
  Reach(3, 0);
  EXPECT_EQ(milk->BaoZhiDay(), 1);
}

TEST_F(CalendarTest, DatesAreCountedByTheWeekAndTheMonth) {
  NewRun(GameModes::PuTong, RenWuType::ShenLv);
  story.isNanBenZhouYueHui[1] = true;
  story.BenMonthYueHuiCiShu[1] = 2;
  // Day 7 still belongs to the first week; the weekly flag falls on day 8 and the monthly count on
  // day 29.
  Reach(7, 0);
  EXPECT_TRUE(story.isNanBenZhouYueHui[1]);
  Reach(8, 0);
  EXPECT_FALSE(story.isNanBenZhouYueHui[1]);
  EXPECT_EQ(story.BenMonthYueHuiCiShu[1], 2);
  Reach(29, 0);
  EXPECT_EQ(story.BenMonthYueHuiCiShu[1], 0);
}

TEST_F(CalendarTest, OnlyWhatIsPaidCountsAsSpending) {
  // Sets the starting sum without SetMoney. The rise to 150 is no spending, so just the fall from
  // 150 to 110 counts.
  apartment.money = 100;
  apartment.SetMoney(150);
  apartment.SetMoney(110);
  EXPECT_EQ(GameData::TongJi.ZongZhiChu, 40);
}

}  // namespace
}  // namespace oneroom
