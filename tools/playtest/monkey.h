#pragma once

#include "playtest/driver.h"

namespace oneroom::playtest {

// Gives that many random inputs among all that can be reached, except quitting. Fails on a broken invariant of the
// records and on a state that no input can leave.
void RunMonkey(Driver& game, int inputs);

}  // namespace oneroom::playtest
