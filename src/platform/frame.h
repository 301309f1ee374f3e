#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace oneroom {

// Real time in seconds. Whoever drives the game hands it in, so a test may run it at any speed.
double Now();
void SetNow(double seconds);
std::uint64_t FrameNumber();

// One frame at the present time: due routines, deferred work, dead rows, a requested scene.
void RunFrame();

// When a frame next has something to do. Nothing while the game only waits for the player.
std::optional<double> NextFrameDue();

// Work that is asked for often and needs doing once, at the end of the frame.
class Deferred {
 public:
  explicit Deferred(std::function<void()> work) : work_(std::move(work)) {}
  Deferred(const Deferred&) = delete;
  Deferred& operator=(const Deferred&) = delete;
  ~Deferred();

  void Request() {
    if (!requested_) Enqueue();
  }

 private:
  friend void RunFrame();
  static void RunAll();
  void Enqueue();

  std::function<void()> work_;
  bool requested_ = false;
};

}  // namespace oneroom
