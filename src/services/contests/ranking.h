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

// Gives the money and the popularity that a place wins and reports them. In Game_Text the first prize's row is followed
// by those of the second, the third and no prize.
HuoJiangQingKuang SettleRank(const ContestPrizes& prizes, int rank, int first_prize_row);

}  // namespace oneroom
