/*
 * Spends a bot's time and spare cash on courses, practice and trips. Study and Travel walk the
 * plan's lists from the front and act on the first entry that qualifies, judging cost by what
 * SpareCash leaves for the days ahead. Practise needs no money and serves bots that take
 * commissions.
 */
#include <algorithm>

#include "core/clock/buffs.h"
#include "core/records/statistics_data.h"
#include "events/story.h"
#include "playtest/bots/desk.h"
#include "playtest/bots/habits.h"
#include "services/travel/destinations.h"

namespace oneroom::playtest {
namespace {

constexpr std::array<std::string_view, 4> kTabs = {"BianChengToggle", "MeiShuToggle", "YinYueToggle",
                                                   "ZongHeToggle"};  // by KeChengType

constexpr int kDaysToEarnBack = 60;

// Two limits apply, and the lower one counts. With a capital of 70000 and 100000 from
// SpareCash(0), a course may cost 30000 at most, once trading has begun. A free course passes even
// when the spare cash is negative.
bool CanEnrol(const Bot& bot, const KeChengData& course) {
  const int today = GameData::ChangJing.DayNum();
  const float capital = today >= bot.plan.first_trade_day ? bot.plan.capital : 0;
  const float spare = std::min(bot.SpareCash(kDaysToEarnBack), bot.SpareCash(0) - capital);
  return course.isDaDaoYaoQiu() && today <= bot.plan.last_enrolment_day && (course.JiaGe <= 0 || course.JiaGe <= spare);
}

}  // namespace

bool Study(Bot& bot) {
  const KeChengData* next = nullptr;
  for (const int id : bot.plan.courses) {
    const KeChengData& course = *GameData::Player.KeChengXueXiDic.at(id);
    if (course.IsFinished()) continue;
    // A course already bought displaces one that could merely be bought, even if that stands
    // earlier in the list, so it is finished before more money is spent.
    if (course.isGouMai && (next == nullptr || !next->isGouMai)) next = &course;
    if (next == nullptr && CanEnrol(bot, course)) next = &course;
  }
  if (next == nullptr) return false;
  bot.Tap({"DianNao", "WangKeButton"});
  bot.SwitchOn(kTabs[IndexOf(next->Type)]);
  if (!next->isGouMai) {
    bot.Tap(InRow(next->ID, "GouMaiButton"));
    // A free course is taken without a question to confirm.
    if (next->JiaGe > 0) bot.Tap("QueRenButton");
  }
  bot.Tap(InRow(next->ID, "XueXiButton"));
  return true;
}

// Whatever it is better at, of the careers whose commissions it takes.
bool Practise(Bot& bot) {
  if (!bot.plan.paints && !bot.plan.composes) return false;
  const bool paints =
      bot.plan.paints && (!bot.plan.composes || GameData::Player.ZongMeiShu() >= GameData::Player.ZongYinYue());
  // The two careers have different types, so one is cast to the shared base to give the
  // conditional a common type.
  Desk(bot, paints ? static_cast<const Career&>(kPainting) : kMusic).Practise();
  return true;
}

bool Travel(Bot& bot) {
  if (IsIll() || HasDeadline() || InStoryOf(RenWuType::BaiJvYi)) return false;  // he is too frail
  for (const int id : bot.plan.trips) {
    // A destination listed twice stays due until it has been visited twice.
    if (GameData::TongJi.LvYouQuGuoCiShuDic.value_or(id, 0) >= std::ranges::count(bot.plan.trips, id)) continue;
    if (const Destination place(id);
        static_cast<float>(place.Price()) > bot.SpareCash(kDaysToEarnBack) || place.day > DaysLeft())
      continue;
    bot.Tap({"ChuMen", "LvYouButton"});
    bot.SwitchOn("LvYouToggle");
    bot.Tap(InRow(id, "ChuFaButton"));
    return true;
  }
  return false;
}

}  // namespace oneroom::playtest
