/*
 * Checks routines, tweens and deferred work against a clock that the tests move by hand. Pass sets
 * the time forward and then runs a single frame, however long the step. The sample routines write
 * their letter once on starting and once on resuming, so the trace shows the order of events.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/frame.h"
#include "platform/ui/controls.h"

namespace oneroom {
namespace {

void Pass(double seconds) {
  SetNow(Now() + seconds);
  RunFrame();
}

Routine Write(std::string& trace, char letter, float wait) {
  trace += letter;
  co_await Seconds{wait};
  trace += letter;
}

Routine WriteTwice(std::string& trace) {
  co_await Write(trace, 'a', 1);
  co_await Write(trace, 'b', 0);
}

TEST(Routine, StartsAtOnceAndResumesInStartOrderWhenDue) {
  std::string trace;
  RoutineOwner owner;
  owner.StartRoutine(Write(trace, 'a', 2));
  owner.StartRoutine(Write(trace, 'b', 1));
  Pass(0.5);
  EXPECT_EQ(trace, "ab");
  Pass(5);
  // Both are overdue, b for longer, yet a resumes first because it started first.
  EXPECT_EQ(trace, "abab");
  EXPECT_FALSE(NextFrameDue());
}

TEST(Routine, AwaitsAnotherWithoutLosingOrSkippingAFrame) {
  std::string trace;
  RoutineOwner owner;
  owner.StartRoutine(WriteTwice(trace));
  Pass(1.5);
  // The second Write starts in the frame that ends the first, but even a wait of 0 lasts until the
  // next frame.
  EXPECT_EQ(trace, "aab");
  Pass(0);
  EXPECT_EQ(trace, "aabb");
}

TEST(Routine, DiesWithItsOwnerEvenInTheFrameInWhichItIsDue) {
  std::string trace;
  RoutineOwner killer;
  auto owner = std::make_unique<RoutineOwner>();
  // Both this callback and the routine are due in the same frame; the callback comes first and
  // must stop the other.
  killer.After(1, [&] { owner.reset(); });
  owner->StartRoutine(WriteTwice(trace));
  Pass(2);
  EXPECT_EQ(trace, "a");
  EXPECT_FALSE(NextFrameDue());
}

TEST(Tween, ReachesItsTargetUnlessTheFillIsSetMeanwhile) {
  ui::Image bar(nullptr, "Bar");
  bar.TweenFill(1, 2);
  Pass(1);
  EXPECT_NEAR(bar.fill(), 0.5, 1e-4);
  Pass(5);
  EXPECT_EQ(bar.fill(), 1);

  bar.TweenFill(0.5, 2);
  bar.SetFill(0);
  Pass(5);
  EXPECT_EQ(bar.fill(), 0);
}

TEST(Deferred, RunsOnceAFrameAndNotAfterItsDeath) {
  int runs = 0;
  Deferred work([&] { ++runs; });
  work.Request();
  work.Request();
  // This temporary dies with the statement, before a frame runs, so its 10 is not added.
  Deferred([&] { runs += 10; }).Request();
  Pass(0);
  Pass(0);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace oneroom
