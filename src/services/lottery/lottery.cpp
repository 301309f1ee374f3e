/*
 * Draws the winning digits, grades the player's tickets against them and pays the prizes. Tickets
 * are strings of digits, and the drawn digits are joined into the same form so that the two can be
 * compared character by character. KaiJiang needs its order: draw, grade, then clear the tickets,
 * so that each ticket counts for one draw.
 */
#include "services/lottery/lottery.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/world_data.h"
#include "core/sounds.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace oneroom::lottery {
namespace {

constexpr std::size_t kDigits = WorldData::CaiPiaoWeiShu;

using PrizeCounts = std::array<int, JiangJin.size()>;

// Positions do not matter, and each drawn digit pairs once.
int CountPairs(std::string_view ticket, std::string drawn) {
  int pairs = 0;
  for (const char digit : ticket.substr(0, kDigits)) {
    const std::size_t partner = drawn.find(digit);
    if (partner == std::string::npos) continue;
    // Works on a copy, so a used digit is gone for the rest of this ticket only. With 11234 drawn,
    // ticket 11156 pairs its first two 1s, finds no partner for the third, and scores 2.
    drawn.erase(partner, 1);
    ++pairs;
  }
  return pairs;
}

PrizeCounts GradeTickets(const std::string& drawn) {
  PrizeCounts won{};
  for (const std::string& ticket : GameData::Player.YiGouCaiPiaoList) {
    if (!IsTicket(ticket)) continue;
    // The position of the match is the prize's rank: 5 pairs give 0, 4 give 1 and 3 give 2. Fewer
    // pairs are not in the array and win nothing.
    const auto* prize = std::ranges::find(ShuZiYiYang, CountPairs(ticket, drawn));
    if (prize != ShuZiYiYang.end()) ++won[static_cast<std::size_t>(prize - ShuZiYiYang.begin())];
  }
  return won;
}

std::string ResultText(const PrizeCounts& won, int total) {
  if (total == 0) return GameText(game_text::kNoPrize);
  const std::string prizes =
      Fill(GameText(game_text::kLotteryPrizes), {{"[n0]", won[0]}, {"[n1]", won[1]}, {"[n2]", won[2]}, {"[m]", total}});
  return won[0] > 0 ? GameText(game_text::kLotteryFirstPrize) + prizes : prizes;
}

}  // namespace

// Sets only a minimum length; grading looks at the first kDigits characters.
bool IsTicket(std::string_view text) {
  return text.size() >= kDigits && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Built as text so that leading zeros survive.
std::string ShengChengXuNiShuJu() {
  std::string ticket;
  while (ticket.size() < kDigits) ticket += std::to_string(RandomInt(0, 10));
  return ticket;
}

// The smaller of what the cash buys and what the limit leaves. With 230 in cash and 18 tickets
// held, the cash would buy 4, but only 2 fit.
int MaxGouMaiShu() {
  const int room = MaxGouMaiCiShu - static_cast<int>(GameData::Player.YiGouCaiPiaoList.size());
  return std::min(FloorToInt(GameData::ChangJing.Money() / static_cast<double>(MeiZhuCaiPiaoMoney)), room);
}

std::string GetDangQianKaiJiangNum() {
  std::string number;
  for (const int digit : GameData::World.BenQiKaiJiangNumList) number += std::to_string(digit);
  return number;
}

void KaiJiang() {
  GameData::World.ShengChengBenQiCaiPiaoShuZi();
  // New digits are drawn even without tickets, but then nothing is paid or posted.
  if (GameData::Player.YiGouCaiPiaoList.empty()) return;

  const std::string drawn = GetDangQianKaiJiangNum();
  const PrizeCounts won = GradeTickets(drawn);
  // Multiplies each count by its prize: one second and two third prizes give 1500 + 2 * 150 =
  // 1800.
  const int total = std::inner_product(won.begin(), won.end(), JiangJin.begin(), 0);
  GameData::Player.YiGouCaiPiaoList.clear();
  GameData::TongJi.Zhong1DengJiangCiShu += won[0];
  Earn(static_cast<float>(total));
  PostToFeed(Fill(GameText(game_text::kDrawnNumber), {{"[n]", drawn}}) + ResultText(won, total));
  if (won[0] > 0) PlaySound(kCheersSound);
}

}  // namespace oneroom::lottery
