/*
 * Exercises the three ways out of the apartment: the visit to the mother, the hospital and the
 * dates. The tests put the clock, money or illness straight into the records, act through a button
 * of the door's menu or a direct call, and compare the notice that appears with a row of the text
 * table. SetClock only jumps to a moment, so where a day has to change, minutes are really added.
 */
#include "events/outings.h"

#include "core/clock/buffs.h"
#include "core/records/apartment_data.h"
#include "core/tables/text_rows/game_text.h"
#include "events/hospital.h"
#include "events/story_test.h"
#include "events/story_widgets.h"
#include "events/suitors.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using testing::ElementsAre;

using Outings = StoryTest;

TEST_F(Outings, MotherIsVisitedOnceADayInVisitingHours) {
  Begin(RenWuType::ZhaiNan);
  Play("tap ChuMen\nabsent KanWangMaMaButton\ntap TouMingDi");
  Answer(11001, 1100101);
  // Both hours are refused while 16:59 is admitted, so 17:00 is already too late.
  for (const int hour : {7, 17}) {
    SetClock(1, hour);
    GoOut("KanWangMaMaButton");
    EXPECT_EQ(Dismiss(), GameText(game_text::kNotVisitingHours));
  }
  SetClock(1, 16, 59);
  GoOut("KanWangMaMaButton");
  EXPECT_EQ(apartment.Hour(), 20);
  game().Expect("ShouShuChengGongLvText", " 1.5%");
  // By now it is past visiting hours too, so this text shows that the once-a-day refusal is
  // checked first.
  GoOut("KanWangMaMaButton");
  EXPECT_EQ(Dismiss(), GameText(game_text::kVisitedToday));

  // The clock stands between 20:00 and 20:59, so 200 minutes can carry it past midnight, and the
  // mark of the visit has to be gone.
  game().AddMinutes(200);
  EXPECT_FALSE(story.isJinTianKanWang);
}

TEST_F(Outings, TheHospitalChargesMoreTheLongerOneWaited) {
  Begin(RenWuType::ZhaiNan);
  QuYiYuan();
  EXPECT_EQ(Dismiss(), GameText(game_text::kNotIll));

  const struct {
    BuffType illness;
    int price_at_half_time, offer, length;
  } cases[] = {{BuffType::BingRuGaoHuang, 12500, game_text::kTreatmentInDays, 7},
               {BuffType::DaBing, 4000, game_text::kTreatmentInHours, 72},
               {BuffType::XiaoBing, 1000, game_text::kTreatmentInHours, 8}};
  for (const auto& [illness, price, offer, length] : cases) {
    AddBuff(illness);  // the graver ones stay, and the mildest is offered
    // Half of the illness is made to have passed, because the price depends on the time left. One
    // coin less than that price is refused, the exact price gets the offer.
    player.FindBuff(illness)->ShengYuChiXuTimeMin /= 2;
    apartment.money = static_cast<float>(price - 1);
    QuYiYuan();
    EXPECT_EQ(Dismiss(), Fill(GameText(game_text::kCannotPayTreatment), {{"*", price}}));
    apartment.money = static_cast<float>(price);
    QuYiYuan();
    EXPECT_EQ(Dismiss(), Fill(GameText(offer), {{"*", price}, {"@", length}}));
    // The offer alone takes no money; paying needs the confirmation that the next test taps.
    EXPECT_EQ(apartment.Money(), price);
  }
}

TEST_F(Outings, ATreatmentEndsInFullHealthWithOrWithoutItsAnimation) {
  for (const bool animations : {false, true}) {
    Restart();
    NewRun(GameModes::PuTong, RenWuType::ZhaiNan, animations);
    AddBuff(BuffType::DaBing);
    player.SetJianKang(1);
    apartment.money = 2000;
    GoOut("QuYiYuanButton");
    Play("tap QueRenButton\nfinish");
    EXPECT_EQ(apartment.Money(), 0);
    // A run begins on day 1 at 9:00, and the 72 hours of this illness end on day 4 at 9:00.
    // Treated at once it costs 2000, half of the 4000 asked at half time above.
    EXPECT_EQ(apartment.DayNum(), 4);
    EXPECT_EQ(apartment.Hour(), 9);
    EXPECT_EQ(player.JianKang(), 100);
    EXPECT_FALSE(IsIll());
  }
}

TEST_F(Outings, DatesAreAtWeekendsOnceAWeekAndTwiceAMonth) {
  Begin(RenWuType::ShenLv);
  // A count of 0 opens the dates with this suitor; below zero there are none yet.
  story.ZongYueHuiCiShu[kVet] = 0;
  // An empty result means that no notice came up and the date took place. The minute is 59, so
  // hour 18 tests 18:59, the last minute allowed.
  const auto refusal_at = [this](int day, int hour) {
    SetClock(day, hour, 59);
    YueHui(kVet);
    return game().InSight("TiShiText") ? Dismiss() : "";
  };
  // Passes midnight by a real minute, so that the change of day, week or month is carried out and
  // not jumped over.
  const auto sleep_into = [this](int day) {
    SetClock(day - 1, 23, 59);
    game().AddMinutes(1);
  };
  EXPECT_EQ(refusal_at(5, 12), GameText(game_text::kNotDatingHours));
  EXPECT_EQ(refusal_at(6, 9), GameText(game_text::kNotDatingHours));
  EXPECT_EQ(refusal_at(6, 19), GameText(game_text::kNotDatingHours));
  player.SetBaoShi(10);
  EXPECT_EQ(refusal_at(6, 18), "");
  EXPECT_THAT((std::array{player.TiLi(), player.QingJie(), player.BaoShi()}), ElementsAre(50, 70, 90));
  EXPECT_EQ(Contact(2004).LastShiJianID, 23021);
  EXPECT_EQ(refusal_at(7, 12), GameText(game_text::kDatedThisWeek));

  sleep_into(8);
  player.SetTiLi(100);
  AddBuff(BuffType::XiaoBing);
  EXPECT_EQ(refusal_at(14, 10), "") << "illness keeps her from no date";
  EXPECT_EQ(Contact(2004).LianXiRenXiaoXiList.size(), 1) << "he writes after the first only";
  // The same illness let the date on day 14 through, with TiLi just set to 100. This refusal also
  // comes before the monthly one, which shows as soon as the illness is removed.
  EXPECT_EQ(refusal_at(20, 12), GameText(game_text::kTooIllToDate));
  RemoveBuffs(BuffType::XiaoBing);
  EXPECT_EQ(refusal_at(20, 12), Fill(GameText(game_text::kNoMoreDatesThisMonth), {{"[n]", 2}}));
  sleep_into(29);
  EXPECT_EQ(refusal_at(34, 12), "");
  EXPECT_EQ(story.ZongYueHuiCiShu[kVet], 3);
}

TEST_F(Outings, TheLibrarianFinishesLastNightsTalkBeforeSpeakingOfTheDate) {
  Begin(RenWuType::ShenLv);
  story.ShiJianFaSheng(22019);
  // The queue is deliberately not in order of id: 22025 has to leave it and 22026 to stay, with
  // the date's own 22020 as the last line.
  story.NanShiJianDaiFaSheng[kLibrarian] = {22026, 22025};
  SetClock(6, 12);
  GoOut("Nan1YueHuiButton");
  EXPECT_EQ(Contact(2003).LianXiRenXiaoXiList.size(), 3);
  EXPECT_EQ(Contact(2003).LastShiJianID, 22020);
  EXPECT_THAT(story.NanShiJianDaiFaSheng[kLibrarian], ElementsAre(22026));
}

TEST_F(Outings, HerButtonsCloseForTheSeasonWhenRedrawn) {
  Begin(RenWuType::ShenLv);
  story.ZongYueHuiCiShu = {-1, 0, -1};
  const auto offered_on = [this](int day, const char* furniture, const char* button) {
    SetClock(day, 12);
    // The buttons do not follow the clock by themselves; without this call they would show the
    // state of the previous day.
    StoryWidgets::GetInstance().GengXinShenLvShiJianXianShi();
    game().Tap(furniture);
    const bool offered = game().InSight(button);
    game().Tap("TouMingDi");
    return offered;
  };
  EXPECT_TRUE(offered_on(168, "DianNao", "XiangQinButton"));
  EXPECT_FALSE(offered_on(169, "DianNao", "XiangQinButton"));
  EXPECT_FALSE(offered_on(217, "ChuMen", "Nan1YueHuiButton"));
  EXPECT_TRUE(offered_on(217, "ChuMen", "Nan2YueHuiButton"));
  EXPECT_FALSE(offered_on(218, "ChuMen", "Nan2YueHuiButton"));
}

}  // namespace
}  // namespace oneroom
