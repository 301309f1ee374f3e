#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/window_hand.h"
#include "support/files.h"
#include "support/qt_process.h"

namespace oneroom {

// The whole game on the real layouts, off screen, on a virtual clock, in a process for each test (see QtStartsHere).
class WindowTest : public testing::Test {
 public:
  void SetUp() override {
    if (!QtStartsHere()) GTEST_SKIP() << "the window needs a process of its own";
    SetLogSink([](std::string_view /*line*/) {});
    hand_ = playtest::MakeWindowHand({1280, 720});
    game_.emplace(folder_.path(), 1, *hand_);
  }
  ~WindowTest() override {
    game_.reset();
    SetLogSink({});
  }

  playtest::Driver& game() { return *game_; }
  playtest::Hand& hand() { return *hand_; }

  // Runs playtest commands, one a line.
  void Play(const std::string& lines) {
    std::istringstream script(lines);
    playtest::RunScript(game(), script, std::cout);
  }

 private:
  const TemporaryFolder folder_;
  std::unique_ptr<playtest::Hand> hand_;
  std::optional<playtest::Driver> game_;
};

}  // namespace oneroom
