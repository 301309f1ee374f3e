#include "platform/routine.h"

#include <algorithm>
#include <cstdint>
#include <list>

#include "platform/frame.h"

namespace oneroom {

// A started routine and what it waits for.
struct RoutineRun {
  Routine routine;
  const RoutineOwner* owner;        // null once stopped
  std::coroutine_handle<> waiting;  // null while it runs and when it has ended
  double due = 0;
  std::uint64_t waiting_since_frame = 0;

  bool IsWaiting() const { return owner != nullptr && waiting; }
};

namespace {

// Never destroyed, because an owner may be a static object itself.
std::list<RoutineRun>& Runs() {
  static auto* runs = new std::list<RoutineRun>;
  return *runs;
}

Routine Delayed(float seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  action();
}

}  // namespace

void Seconds::await_suspend(Routine::Handle waiting) const {
  RoutineRun& run = *waiting.promise().run;
  run.waiting = waiting;
  run.due = Now() + seconds;
  run.waiting_since_frame = FrameNumber();
}

void RoutineOwner::StartRoutine(Routine routine) {
  const Routine::Handle handle = routine.handle_;
  handle.promise().run = &Runs().emplace_back(RoutineRun{std::move(routine), this, nullptr});
  handle.resume();
}

void RoutineOwner::After(float seconds, std::function<void()> action) {
  StartRoutine(Delayed(seconds, std::move(action)));
}

// A routine may stop itself, so it is only marked here and destroyed by the next frame.
void RoutineOwner::StopRoutines() {
  for (RoutineRun& run : Runs()) {
    if (run.owner == this) run.owner = nullptr;
  }
}

void ResumeDueRoutines() {
  for (RoutineRun& run : Runs()) {
    if (run.IsWaiting() && run.waiting_since_frame < FrameNumber() && run.due <= Now()) {
      std::exchange(run.waiting, nullptr).resume();
    }
  }
  Runs().remove_if([](const RoutineRun& run) { return !run.IsWaiting(); });
}

std::optional<double> NextRoutineDue() {
  std::optional<double> due;
  for (const RoutineRun& run : Runs()) {
    if (run.IsWaiting()) due = std::min(run.due, due.value_or(run.due));
  }
  return due;
}

}  // namespace oneroom
