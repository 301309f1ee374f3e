/*
 * Decides which finished works deserve a print run and takes the steps towards one. Printables
 * gathers novels, comics, picture works and albums into one form, WantsRun judges each by its
 * market and stock, and PrintMore makes a single move per turn. Since nothing is remembered
 * between turns, paying the fee, enlarging the warehouse and printing follow from what the records
 * show each time.
 */
#include "playtest/bots/printing.h"

#include "careers/frame/serials.h"
#include "platform/numbers.h"
#include "playtest/bots/desk.h"
#include "playtest/bots/habits.h"

namespace oneroom::playtest {
namespace {

constexpr int kRun = PlayerData::DanCiYinShuaXiaoHuiNum;
constexpr float kLeastProfit = 1.5f * PlayerData::ChuBanFei;
constexpr int kDaysToEarnBack = 5;
constexpr float kDailyShare = 0.2f;  // of the unsold market, roughly

// A reference, so that each turn reads the current stock and warehouse level.
const PlayerData& player = GameData::Player;

// Turns readers into likely buyers. The readers of a free serial are scaled down first, and the
// fraction of a copy is dropped, so a small readership can give 0.
int MarketOf(const Serial& serial) {
  const float share = serial.isFuFei ? 1 : 1 / PlayerData::MianFeiYueDuLiangBiShouFeiYueDuLiangBeiShu;
  return TruncateToInt(static_cast<float>(serial.YueDuLiang) * share / PlayerData::ShouFeiYueDuLiangZhuanXiaoLiang);
}

// The profit test applies until the fee is paid; after that the fee is spent either way. With 1000
// unsold and 3 days left, 600 are wanted soon; a stock of 300 leaves 300, and lasts 1.5 days. At a
// cost of 10 and a price of 40, those 300 must be at least a quarter of a run, which is what pays
// for it. With nothing unsold the first comparison already fails, so the division by zero does not
// matter.
bool WantsRun(const Printable& book) {
  const float profit = static_cast<float>(book.market) * (book.price - book.cost);
  if (!book.work->isChuBan && profit < kLeastProfit) return false;
  const int unsold = book.market - book.work->ZongXiaoLiangNum;
  const float wanted_soon = static_cast<float>(unsold) * std::min(kDailyShare * static_cast<float>(DaysLeft()), 1.0f);
  const float days_of_stock = static_cast<float>(book.work->KuCunNum) / (kDailyShare * static_cast<float>(unsold));
  return wanted_soon - static_cast<float>(book.work->KuCunNum) >= kRun * book.cost / book.price && days_of_stock < 2;
}

// One step towards the next print run: the fee, room in the warehouse, or the run itself.
bool PrintMore(Bot& bot, const Printable& book) {
  Desk desk(bot, *book.career);
  const float spare = bot.SpareCash(kDaysToEarnBack) - kRun * book.cost;
  const int level = player.ChuBanCangKuLevel;
  // The cost of the run is already taken off, so the fee is not paid unless the run can follow.
  if (spare < (book.work->isChuBan ? 0 : PlayerData::ChuBanFei)) return false;
  if (!book.work->isChuBan) {
    desk.TapCard("ChuBan", *book.work, "ChuBanButton");
  } else if (player.GetZongKuCun() + kRun <= PlayerData::GetChuBanCangKuRongLiang(level)) {
    desk.TapCard("ChuBan", *book.work, "YinShuaButton");
  } else if (level < PlayerData::ChuBanCangKuMaxLevel) {
    // Room is worth its rent only if there is still cash to fill it, so both are asked for
    // together.
    if (GameData::ChangJing.Money() <
        kRun * book.cost + static_cast<float>(PlayerData::GetChuBanCangKuZuJin(level + 1)))
      return false;
    desk.Open("ChuBan");
    bot.Tap("CangKuShengJiButton");
  } else {
    return false;
  }
  return true;
}

// Just before the weekly rent, it gives up the room that stands empty.
bool ShrinkWarehouse(Bot& bot) {
  const int level = player.ChuBanCangKuLevel;
  if (level == 0 || !GameData::ChangJing.IsLastDayOfWeek()) return false;
  // Level 0 has returned by now, so level - 1 is a real level. The whole stock must fit into it.
  if (player.GetZongKuCun() > PlayerData::GetChuBanCangKuRongLiang(level - 1)) return false;
  Desk(bot, kWriting).Open("ChuBan");
  bot.Tap("CangKuJiangJiButton");
  return true;
}

}  // namespace

// The pointers lead into the careers' histories and own nothing, so the list is built anew for
// each use rather than kept.
std::vector<Printable> Printables() {
  std::vector<Printable> books;
  for (const auto& work : kWriting.history) {
    if (!kNovels.CanBePrinted(*work)) continue;
    books.push_back({&kWriting, work.get(), work->GetYinShuaJiaGe(), work->GetLiRun(), MarketOf(*work)});
  }
  for (const auto& work : kPainting.history) {
    if (kComics.CanBePrinted(*work)) {
      books.push_back({&kPainting, work.get(), work->GetManHuaYinShuaJiaGe(), work->GetManHuaLiRun(), MarketOf(*work)});
    } else if (work->WorkType == HuiHuaWorkType::HuaJi) {
      books.push_back(
          {&kPainting, work.get(), work->GetHuaJiYinShuaJiaGe(), work->GetHuaJiLiRun(), work->HuaJiZuiDaXiaoLiang()});
    }
  }
  for (const auto& work : kMusic.history) {
    if (work->WorkType != YinYueWorkType::YinYueZhuanJi) continue;
    books.push_back({&kMusic, work.get(), PlayerData::YinYueZhuanJiZhiZuoChengBen, PlayerData::YinYueZhuanJiShouJia,
                     work->YinYueZhuanJiZuiDaXiaoLiang()});
  }
  return books;
}

bool IsPrintRunWaiting() {
  return std::ranges::any_of(Printables(),
                             [](const Printable& book) { return book.work->KuCunNum == 0 && WantsRun(book); });
}

bool Print(Bot& bot) {
  bool wants_room = false;
  for (const Printable& book : Printables()) {
    if (!WantsRun(book)) continue;
    if (PrintMore(bot, book)) return true;
    // Only a published book counts here. While one waits for cash or space, the warehouse is not
    // shrunk, or it would have to be enlarged again for that book.
    wants_room |= book.work->isChuBan;
  }
  return !wants_room && ShrinkWarehouse(bot);
}

}  // namespace oneroom::playtest
