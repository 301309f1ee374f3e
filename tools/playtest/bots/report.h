#pragma once

#include <string>

#include "playtest/bots/play.h"

namespace oneroom::playtest {

// One line of key=value pairs on how the run stands. In the end scene it turns the pages, and adds the endings that
// they showed.
std::string Report(Driver& game, const Tally& tally);

}  // namespace oneroom::playtest
