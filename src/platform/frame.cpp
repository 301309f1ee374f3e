/*
 * Keeps the game's time and frame count, runs the steps of a frame in a fixed order, and holds the
 * queue of deferred work that the frame empties.
 */
#include "platform/frame.h"

#include <deque>

#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui/input.h"
#include "platform/ui/list.h"

namespace oneroom {
namespace {

double now = 0;
std::uint64_t frame_number = 0;
std::deque<Deferred*> requests;

}  // namespace

double Now() { return now; }
void SetNow(double seconds) { now = seconds; }
std::uint64_t FrameNumber() { return frame_number; }

void RunFrame() {
  ++frame_number;
  ResumeDueRoutines();
  SwitchToRequestedScene();
  Deferred::RunAll();
  ui::DropLostHover();
  ui::DestroyRemovedRows();
}

std::optional<double> NextFrameDue() {
  if (!requests.empty() || IsSceneRequested()) return now;
  return NextRoutineDue();
}

Deferred::~Deferred() {
  // The queue holds bare pointers, so one destroyed while waiting must take itself out.
  if (requested_) std::erase(requests, this);
}

void Deferred::Enqueue() {
  requested_ = true;
  requests.push_back(this);
}

void Deferred::RunAll() {
  while (!requests.empty()) {
    Deferred* next = requests.front();
    requests.pop_front();
    // Cleared before the work runs, so the work may request itself again. The loop then runs it in
    // this same frame.
    next->requested_ = false;
    next->work_();
  }
}

}  // namespace oneroom
