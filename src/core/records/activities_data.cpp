/*
 * Looks up contest rewards by prize number and resets the contests for a new run.
 */
#include "core/records/activities_data.h"

#include <cstddef>

#include "platform/random.h"

namespace oneroom {
namespace {

int ForPrize(std::span<const int> amounts, int prize, int otherwise) {
  return prize >= 1 && prize <= 3 ? amounts[static_cast<std::size_t>(prize - 1)] : otherwise;
}

}  // namespace

int ContestPrizes::JiangJin(int prize) const { return ForPrize(money, prize, 0); }
int ContestPrizes::HuoJiangRenShu(int prize) const { return ForPrize(winners, prize, 0); }
// With kMonthlyPrizes, prize 2 gives 600 and prize 5 falls through to the closing 200.
int ContestPrizes::RenQiJiangLi(int prize) const { return ForPrize(popularity, prize, popularity.back()); }

void Contest::DrawTheme() { BenYueZhuTi = RandomElement(themes); }

void HuoDongData::ChuShiHua() {
  *this = {};
  // Must follow the reset, which would put a theme drawn earlier back to 0.
  for (Contest* contest : {&DuanPianXiaoShuoBiSai, &ChaHuaBiSai, &YouXiZhiZuoBiSai, &YinYueBiSai}) contest->DrawTheme();
}

}  // namespace oneroom
