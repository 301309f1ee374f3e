#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/work_data.h"
#include "core/tables/read_csv.h"
#include "platform/random.h"

// How commissions come on offer, in painting and in music.
namespace oneroom {

struct OfferOdds {
  int DrawId() const;
  bool ThinsToday() const { return !thinning_percent || RandomInt(0, 100) < *thinning_percent; }

  int first_day_offers;
  int most_new_offers;                  // in a day
  std::optional<int> thinning_percent;  // the chance that half the offers go; without one they go every day
  int simple_percent;
  std::span<const int> simple_ids;
  std::span<const int> complex_ids;
};

template <class Work>
void RerollOffers(SharedList<Work>& offers, const OfferOdds& odds, Work (*generate)(int id)) {
  int wanted = odds.first_day_offers;
  if (GameData::ChangJing.DayNum() < 2) {
    offers.clear();
  } else {
    for (std::size_t going = odds.ThinsToday() ? offers.size() / 2 : 0; going > 0; --going) {
      offers.erase(offers.begin() + RandomInt(0, static_cast<int>(offers.size())));
    }
    wanted = RandomInt(0, odds.most_new_offers + 1);
  }
  for (; wanted > 0; --wanted) offers.push_back(std::make_shared<Work>(generate(odds.DrawId())));
}

// A base value times a factor drawn from `low` to `high`, to the nearest ten.
int DrawAround(float base, float low, float high);

// Completes an offer whose id and attribute requirements are set: hours, abilities, pay and deadline.
void DrawTerms(CommissionWork& offer, const ReadCSV& table, std::span<const int> styles, int required_points);

}  // namespace oneroom
