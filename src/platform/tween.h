#pragma once

#include <functional>

#include "platform/routine.h"

namespace oneroom {

// Moves one number evenly to a target, a little every frame. A new movement replaces the one under way.
class Tween {
 public:
  explicit Tween(std::function<void(float)> apply) : apply_(std::move(apply)) {}

  void Run(float from, float to, float seconds);
  void Stop() { owner_.StopRoutines(); }

 private:
  Routine Move(float from, float to, float seconds);

  std::function<void(float)> apply_;
  RoutineOwner owner_;
};

}  // namespace oneroom
