/*
 * Draws a commission's table row and its terms. DrawTerms looks everything up by JieGaoID, so that
 * must be set first.
 */
#include "careers/frame/offers.h"

#include "platform/numbers.h"

namespace oneroom {
namespace {

constexpr int kExtraStylePercent = 60;
constexpr float kDeadlineDaysPerHour = 0.125f;

}  // namespace

// The upper bound is excluded, so the roll is 1 to 100: a simple_percent of 70 takes a simple id
// on 1 to 70.
int OfferOdds::DrawId() const { return RandomElement(RandomInt(1, 101) <= simple_percent ? simple_ids : complex_ids); }

// For a base of 100 and a factor of 0.87, 8.7 rounds to 9 and gives 90.
int DrawAround(float base, float low, float high) { return RoundToInt(base * RandomFloat(low, high) / 10) * 10; }

void DrawTerms(CommissionWork& offer, const ReadCSV& table, std::span<const int> styles, int required_points) {
  const int id = offer.JieGaoID;
  offer.Time = table.Int(id, "time");
  offer.WeiYueBeiShu = table.Int(id, "weiyue");
  offer.TG_RenQi = table.Int(id, "tg_renqi");

  for (const std::string_view column : {"nlxq_1", "nlxq_2"}) {
    const int ability = table.Int(id, column);
    if (ability <= 0) break;
    offer.NengLiXuQiuID.push_back(ability);
  }
  if (RandomInt(0, 100) < kExtraStylePercent) offer.NengLiXuQiuID.push_back(RandomElement(styles));

  const float usual_pay = static_cast<float>(required_points) / table.Float(id, "gaochou_cs");
  offer.SetMoney(static_cast<float>(DrawAround(usual_pay, 0.8f, 1.2f)));
  // For 8 hours the bracket is 2, which gives 3 to 6 days.
  offer.JiaoGaoTime = RoundToInt(RandomFloat(1.5f, 3) * (1 + static_cast<float>(offer.Time) * kDeadlineDaysPerHour));
}

}  // namespace oneroom
