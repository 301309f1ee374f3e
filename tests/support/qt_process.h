#pragma once

#include <utility>

namespace oneroom {

// Qt cannot start over in a process, so only the first test that starts it there may run; ctest gives each test a
// process of its own.
inline bool QtStartsHere() {
  static bool started = false;
  return !std::exchange(started, true);
}

}  // namespace oneroom
