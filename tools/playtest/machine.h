#pragma once

#include "platform/host.h"

namespace oneroom::playtest {

// The machine that playtest runs the game on: its screen has the given size, so that the game offers the same window
// sizes with a window and without one, and full screen fills it.
class Machine : public Host {
 public:
  explicit Machine(Resolution screen) : screen_(screen), window_(screen) {}

  Resolution WindowResolution() const override { return window_; }
  Resolution LargestResolution() const override { return screen_; }
  void SetResolution(Resolution resolution, bool full_screen) override { window_ = full_screen ? screen_ : resolution; }

 private:
  Resolution screen_;
  Resolution window_;
};

}  // namespace oneroom::playtest
