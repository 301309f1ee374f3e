/*
 * Ranks a contest score against random rivals and pays the prize. ChuShiHuaZhongZhi derives
 * reference values from the courses, from which the contests build the rivals' base. DrawRank
 * turns a score into a rank, and SettleRank turns the rank into money, popularity and a feed line.
 */
#include "services/contests/ranking.h"

#include <algorithm>

#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/records/activities_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/tables/localization_data.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr float kShareOfAllCourses = 0.6f;
constexpr int kRivals = 50;
constexpr int kNearRivals = 3;
constexpr float kNearLeast = 0.85f;
constexpr float kNearMost = 1.05f;
constexpr float kTie = 0.01f;  // goes to the player
constexpr int kNoPrize = 4;

// Gains of 500 over the courses give 0.6 * 500 = 300.
float ReferenceValue(Attribute attribute) {
  float sum = 0;
  for (const KeChengType type : kAllKeChengTypes) {
    for (const auto& course : GameData::World.WangKeList(type)) sum += course->Gain(attribute);
  }
  const float value = kShareOfAllCourses * sum;
  Log(Shortest(value));
  return value;
}

int CountAhead(float score, const Rivals& rivals, int count) {
  int ahead = 0;
  for (int i = 0; i < count; ++i) {
    // A rival must lead by more than kTie to count as ahead.
    if (score < rivals.base * RandomFloat(rivals.least, rivals.most) - kTie) ++ahead;
  }
  return ahead;
}

// With 1, 2 and 3 winners, rank 1 takes the first prize, 2 and 3 the second, 4 to 6 the third, and
// 7 gets kNoPrize.
int PrizeOfRank(const ContestPrizes& prizes, int rank) {
  int last_rank = 0;
  for (const int prize : {1, 2, 3}) {
    last_rank += prizes.HuoJiangRenShu(prize);
    if (rank <= last_rank) return prize;
  }
  return kNoPrize;
}

}  // namespace

// The course lists must be filled first, or the sums are zero.
void HuoDongData::ChuShiHuaZhongZhi() {
  KeChengChuangYiZhongZhi = ReferenceValue(Attribute::ChuangYi);
  KeChengXieZuoZhongZhi = ReferenceValue(Attribute::XieZuo);
  KeChengMeiShuZhongZhi = ReferenceValue(Attribute::MeiShu);
  KeChengYinYueZhongZhi = ReferenceValue(Attribute::YinYue);
  KeChengBianChengZhongZhi = ReferenceValue(Attribute::BianCheng);
}

int DrawRank(float score, const Rivals& rivals) {
  int ahead = CountAhead(score, rivals, kRivals);
  // Three more rivals are drawn around the player's own score: at 100 they get 85 to 105, so even
  // a very high score can miss first place.
  ahead += CountAhead(score, {score, kNearLeast, kNearMost}, kNearRivals);
  // With all 53 rivals ahead the rank would be 54; it is held at 53.
  return std::min(ahead + 1, kRivals + kNearRivals);
}

// Pays on every call, so call it once for a result. Without a prize it still looks up money and
// popularity, under number 4, and four text rows must follow from first_prize_row.
HuoJiangQingKuang SettleRank(const ContestPrizes& prizes, int rank, int first_prize_row) {
  const int prize = PrizeOfRank(prizes, rank);
  const int money = prizes.JiangJin(prize);
  const int popularity = prizes.RenQiJiangLi(prize);
  Earn(static_cast<float>(money));
  GameData::Player.RenQi_Other += static_cast<float>(popularity);
  PostToFeed(Fill(GameText(first_prize_row + prize - 1), {{"[n]", popularity}, {"[m]", money}}));
  // The cast needs the first three prizes to have the values 1 to 3 in HuoJiangQingKuang.
  return prize == kNoPrize ? HuoJiangQingKuang::WeiHuoJiang : static_cast<HuoJiangQingKuang>(prize);
}

}  // namespace oneroom
