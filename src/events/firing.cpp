/*
 * Fires story events and applies the effects that go with them. ShiJianFaSheng looks up the event,
 * carries out what its line does, sends the filled text to the chat, updates the contact's record
 * and offers the replies, in that order. LineText and ApplyLine both go by the line's id, the
 * first for wording and the second for consequences. ShiJianYinZiFaDong is separate: it changes
 * the contact's HaoGan and the player's cash by the amounts in the effect table.
 */
#include <cstdlib>
#include <string>

#include "core/achievements/ending_ids.h"
#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/records/apartment_data.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/wording.h"
#include "events/chat_screen.h"
#include "events/replies.h"
#include "events/story.h"
#include "events/story_widgets.h"
#include "events/suitors.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// The lines that have blanks to fill or do something.
constexpr int kBirthdayMoney = 1000400;
constexpr int kAdmission = 1100300;
constexpr int kBankBook = 1100500;
constexpr int kLibrarianAsksHerOut = 2201900;
constexpr int kVetAsksHerOut = 2302000;
constexpr int kInsiderDeal = 2400900;
constexpr int kVipAccount = 2401400;
constexpr int kDeposit = 2402300;
constexpr int kCustomsFee = 2402900;
constexpr int kMovingOut = 3000100;
constexpr int kAllowance = 3000200;

// Used both for the text and for the payment, so the sum named is the sum paid.
constexpr int kInheritance = 100000;
constexpr int kDaysToDouble = 60;      // so the swindler says
constexpr int kSwindlersShare = 3000;  // likewise

std::string LineText(int line) {
  const std::string& text = ShiJianText(line);
  // The cases are line ids (YuJuID), not event ids. A line with a blank but no case here would
  // show its mark unfilled, and "[hc]" is turned into a line break in the default case alone.
  switch (line) {
    case kBirthdayMoney:
      return Fill(text, {{"[xj]", CashChangeOf(1000401)}});
    case kAdmission:
      return Fill(text, {{"[n]", Percent(ShiJianData::DanCiKanWangZengJiaChengGongLv, 1)},
                         {"[t]", ChangJingData::GetTimeString(ShiJianData::ShouShuDay)}});
    case kBankBook:
      return Fill(text, {{"[xj]", kInheritance}});
    case kLibrarianAsksHerOut:
    case kVetAsksHerOut:
      return Fill(text, {{"[n1]", ShiJianData::MonthYueHuiMaxCiShu}, {"[n2]", ShiJianData::JieHunYaoQiuYueHuiCiShu}});
    case kInsiderDeal:
      // An expense is negative in the table but the line names a plain amount, so -5000 is shown
      // as 5000.
      return Fill(text, {{"[xj]", std::abs(CashChangeOf(2401101))}, {"[n]", kDaysToDouble}});
    case kVipAccount:
      return Fill(text, {{"[xj]", std::abs(CashChangeOf(2401501))}, {"[m]", kSwindlersShare}});
    case kDeposit:
      return Fill(text, {{"[xj]", std::abs(CashChangeOf(2402301))}});
    case kCustomsFee:
      return Fill(text, {{"[xj]", std::abs(CashChangeOf(2402901))}});
    case kMovingOut:
      return Fill(text, {{"[n]", NameIn(LocalizationData::End_All_csv, ending::kSelfReliant)}});
    case kAllowance:
      return Fill(text, {{"[xj]", CashChangeOf(3000201)}});
    default:
      return WithLineBreaks(text);
  }
}

void OpenDating(std::size_t suitor) {
  GameData::ShiJian.ZongYueHuiCiShu[suitor] = 0;
  StoryWidgets::GetInstance().GengXinShenLvShiJianXianShi();
}

// Runs when an event fires, not when a thread is rebuilt from stored lines, so redrawing the chat
// pays nothing twice.
void ApplyLine(int line) {
  if (line == kBankBook) ChangeCash(kInheritance);
  if (line == kLibrarianAsksHerOut) OpenDating(kLibrarian);
  if (line == kVetAsksHerOut) OpenDating(kVet);
}

}  // namespace

void ShiJianData::ShiJianFaSheng(int event_id) {
  // Checked before anything changes, so an unknown id leaves cash, chat and records as they were.
  if (!AllShiJianDic.contains(event_id)) {
    Log("事件不存在。");
    PostToFeed("事件错误，请上报给作者：" + std::to_string(event_id));
    return;
  }
  const DanShiJianData& event = AllShiJianDic.at(event_id);
  ShiJianController& chat = ShiJianController::GetInstance();
  ApplyLine(event.YuJuID);
  chat.ShengChengXinXi(event.JueSeID, event.XinXiTypeInThis, LineText(event.YuJuID));

  NPCData& npc = Contact(event.JueSeID);
  // Has to run before the fields below are overwritten, while they still describe the earlier
  // line.
  npc.KouDiaoBuHuiFuHaoGan();  // for the line before this one
  npc.LastShiJianID = event_id;
  // Looking at the first reply is enough, because OfferRepliesTo stops at the first id below 1.
  // The event needs at least one entry in replies, even if its id is 0.
  npc.isXuYaoHuiFu = event.replies.front().HuiFuID >= 1;
  npc.isLastHuiFu = false;
  // Offers the replies of LastShiJianID, so that must already be the new event.
  chat.ShengChengXuanXiang(npc);
}

// The event only tells whose HaoGan changes; the amounts belong to the effect. HaoGan is changed
// before the cash is looked at, so an effect without cash still counts.
void ShiJianData::ShiJianYinZiFaDong(int event_id, int effect_id) {
  Contact(AllShiJianDic.at(event_id).JueSeID).HaoGan +=
      GameConfig::ShiJianYingXiangYinZiConfig.Int(effect_id, "HaoGanBH");
  const int cash = CashChangeOf(effect_id);
  if (cash == 0) return;
  // The sign picks the message and the amount is shown without it: -300 is reported as 300 spent.
  PostToFeed(Fill(GameText(cash > 0 ? game_text::kCashReceived : game_text::kCashSpent), {{"*", std::abs(cash)}}));
  ChangeCash(static_cast<float>(cash));
}

}  // namespace oneroom
