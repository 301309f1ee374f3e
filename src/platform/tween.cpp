/*
 * Runs a coroutine that works out the number from the time passed, so uneven frames do not change
 * the duration.
 */
#include "platform/tween.h"

#include <cmath>

#include "platform/frame.h"

namespace oneroom {

void Tween::Run(float from, float to, float seconds) {
  Stop();
  owner_.StartRoutine(Move(from, to, seconds));
}

Routine Tween::Move(float from, float to, float seconds) {
  const double start = Now();
  while (Now() - start < seconds) {
    apply_(std::lerp(from, to, static_cast<float>(Now() - start) / seconds));
    co_await NextFrame{};
  }
  // The loop stops short of the target, and with zero seconds does not run at all.
  apply_(to);
}

}  // namespace oneroom
