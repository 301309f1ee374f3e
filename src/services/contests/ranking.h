#pragma once

#include "core/records/activities_data.h"

namespace oneroom {

// The rivals of one judging: each scores `base` times a factor drawn from `least` to `most`.
struct Rivals {
  float base;
  float least;
  float most;
};

// The player's place, 1 for the best, among fifty such rivals and three who score about what the player does.
int DrawRank(float score, const Rivals& rivals);

// 1 to 3, or 0 for a place that wins no prize.
int PrizeOfRank(const ContestPrizes& prizes, int rank);

}  // namespace oneroom
