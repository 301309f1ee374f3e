#pragma once

#include <functional>

#include "playtest/bots/plan.h"
#include "playtest/driver.h"

namespace oneroom::playtest {

// What the records do not keep.
struct Tally {
  float spent_on_food = 0;
  int first_commission_day = 0;
};

// Plays the run by taps, from wherever it stands. A bot remembers nothing: each turn follows from the records alone.
// Before each turn, with no screen open, it asks `go_on`, which may itself use the driver, even to save and continue.
// It stops when told to, or with the end scene open.
Tally Play(Driver& game, const Plan& plan, const std::function<bool()>& go_on = {});

// Stops at the first turn on or after that day.
Tally PlayUntil(Driver& game, const Plan& plan, int day);

}  // namespace oneroom::playtest
