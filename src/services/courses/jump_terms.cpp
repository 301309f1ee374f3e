/*
 * Works out how long a time jump lasts, what it costs and what it yields. The study hours are
 * spread over days of 7.5 hours each, and the whole of those days is skipped. Meals, water and
 * electricity for that span are added to the course's price, and the meals also set the points.
 */
#include "services/courses/jump_terms.h"

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "platform/numbers.h"

namespace oneroom {
namespace {

// The days that are skipped.
constexpr float kHoursPerDay = 24;
constexpr float kStudyHoursPerDay = 7.5f;
constexpr float kWakingHoursPerDay = 16;
constexpr float kMealsPerDay = 3;
constexpr float kToiletVisitsPerDay = 5;
constexpr float kShowersPerDay = 0.5f;

constexpr float kMealPrice = 80;
constexpr int kPointsPerMeal = 8;

int TimesIn(int hours, float per_day) { return RoundToInt(static_cast<float>(hours) / kHoursPerDay * per_day); }

int LivingCost(int hours) {
  const ChangJingData& home = GameData::ChangJing;
  const auto times = [hours](float per_day) { return static_cast<float>(TimesIn(hours, per_day)); };
  const auto span = static_cast<float>(hours);
  float cost = kMealPrice * times(kMealsPerDay);
  cost += home.ToiletShuiFei() * times(kToiletVisitsPerDay);
  cost += home.ShowerShuiFeiMeiFen() * times(kShowersPerDay) * PlayerData::XiZaoJiZhi;
  cost += home.BingXiangDianFeiMeiFen() * span * kMinutesPerHour;
  // The fridge is charged round the clock, this only for 16 of 24 hours: 3840 of the 5760 minutes
  // in 96 hours.
  cost += home.ZongHeDianFeiMeiFen() * span * kMinutesPerHour * kWakingHoursPerDay / kHoursPerDay;
  return TruncateToInt(cost);
}

}  // namespace

// hours is declared first, since price and points are derived from it. A course of 30 hours takes
// 30 / 7.5 * 24 = 96 hours, which hold 12 meals and so give 96 points. A sum of 1234 makes a price
// of 1230.
JumpTerms::JumpTerms(const KeChengData& course)
    : hours(RoundToInt(static_cast<float>(course.XueXiZongTimeHour()) / kStudyHoursPerDay * kHoursPerDay)),
      price(RoundToInt((course.JiaGe + static_cast<float>(LivingCost(hours))) / 10) * 10),
      points(kPointsPerMeal * TimesIn(hours, kMealsPerDay)) {}

}  // namespace oneroom
