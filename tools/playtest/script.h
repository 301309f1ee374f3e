#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace oneroom::playtest {

// Runs one command a line, skipping empty lines and those that start with '#'. A Failure names the line.
void RunScript(Driver& game, std::istream& script, std::ostream& out);

}  // namespace oneroom::playtest
