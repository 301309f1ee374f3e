#pragma once

#include <memory>

#include "platform/host.h"
#include "playtest/hand.h"

namespace oneroom::playtest {

// Plays by touch events on the real layouts, in a silent off-screen window. Its motion runs on a clock of its own, so
// a script takes the same course with and without it.
std::unique_ptr<Hand> MakeWindowHand(Resolution size);

}  // namespace oneroom::playtest
