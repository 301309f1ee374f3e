/*
 * Handles the people in a bot's life: messages, visits and dates. AnswerMessages picks a reply
 * through ReplyTo, where the plan's own answers come before the general rule, and GoOut spends
 * time on the mother or the librarian. Both return true once they have tapped something, which
 * uses up the turn.
 */
#include "events/story.h"

#include "core/records/apartment_data.h"
#include "events/replies.h"
#include "playtest/bots/habits.h"

namespace oneroom::playtest {
namespace {

constexpr int kMedicineOffer = 11004;  // special, common or none
constexpr float kSureChance = 0.995f;
constexpr std::size_t kLibrarian = 0;
constexpr double kSecondsForAnAnswer = 1.1;

const ShiJianData& story = GameData::ShiJian;
const ChangJingData& calendar = GameData::ChangJing;

// Once the chance reaches kSureChance, both the visits and the purchase of medicine stop.
bool IsNursing(const Bot& bot) {
  return bot.plan.nurses_mother && InStoryOf(RenWuType::ZhaiNan) && Mother().isXuYaoKanWang &&
         story.ShouShuChengGongLv < kSureChance;
}

bool IsCourting(const Bot& bot) { return bot.plan.courts && InStoryOf(RenWuType::ShenLv); }

// Slots start at 1, hence the subtraction; at() throws if the event has fewer replies.
const XinXiXuanXiangData& ReplyTo(const DanShiJianData& event, const Bot& bot) {
  for (const auto& [first, last, slot] : bot.plan.answers) {
    if (event.ID >= first && event.ID <= last) return event.replies.at(static_cast<std::size_t>(slot - 1));
  }
  if (event.ID == kMedicineOffer) {
    // The choice is between the first reply and the last. The common medicine in the middle is
    // never bought.
    const bool buys = IsNursing(bot) && bot.SpareCash() >= static_cast<float>(story.TeXiaoYaoFei());
    return buys ? event.replies.front() : event.replies.back();
  }
  for (const XinXiXuanXiangData& reply : event.replies) {
    // A YinZiID of 0 or less has no effect to look up, and counts as moving no money.
    if (reply.HuiFuID > 0 && (reply.YinZiID <= 0 || CashChangeOf(reply.YinZiID) == 0)) return reply;
  }
  // Reached when every usable reply moves money.
  return event.replies.front();
}

bool IsBetween(int first_hour, int last_hour) { return calendar.Hour() >= first_hour && calendar.Hour() <= last_hour; }

bool IsTimeForDate() {
  const int dates = story.ZongYueHuiCiShu[kLibrarian];
  // With a week of seven, the remainder picks days 6, 13, 20 and 27, in addition to the last day
  // of the week.
  const bool is_weekend = calendar.IsLastDayOfWeek() || calendar.Day() % kDaysPerWeek == kDaysPerWeek - 1;
  return dates >= 0 && dates < ShiJianData::JieHunYaoQiuYueHuiCiShu && !story.isNanLaHei[kLibrarian] &&
         !story.isNanBenZhouYueHui[kLibrarian] &&
         story.BenMonthYueHuiCiShu[kLibrarian] < ShiJianData::MonthYueHuiMaxCiShu && is_weekend &&
         IsBetween(ShiJianData::YueHuiTimeMin, ShiJianData::YueHuiTimeMax);
}

}  // namespace

bool AnswerMessages(Bot& bot) {
  if (IsCourting(bot) && !story.isNanHaoYou[kLibrarian]) {
    bot.Tap({"DianNao", "XiangQinButton", InRow(contact::kSuitors[kLibrarian], "JiaWeiHaoYouButton")});
    return true;
  }
  for (const auto& [id, npc] : story.LianXiRenDic) {
    if (npc.LastShiJianID <= 0) continue;
    const XinXiXuanXiangData& reply = ReplyTo(story.AllShiJianDic.at(npc.LastShiJianID), bot);
    // A reply that cannot be paid for leaves the message waiting, and the next contact gets the
    // turn.
    if (reply.HuiFuID <= 0 || !CanAfford(reply)) continue;
    bot.Tap({"XinXiButton", InRow(id, "Select"), InRow(reply.HuiFuID, "Reply")});
    bot.game.Wait(kSecondsForAnAnswer);
    // Returning here also ends the walk through the contacts, which the answer may have changed.
    return true;
  }
  return false;
}

bool GoOut(Bot& bot) {
  if (IsNursing(bot) && !story.isJinTianKanWang && !HasDeadline() &&
      IsBetween(ShiJianData::KanWangMinHour, ShiJianData::KanWangMaxHour)) {
    bot.Tap({"ChuMen", "KanWangMaMaButton"});
  } else if (IsCourting(bot) && IsTimeForDate()) {
    bot.Tap({"ChuMen", "Nan1YueHuiButton"});
  } else {
    return false;
  }
  return true;
}

}  // namespace oneroom::playtest
