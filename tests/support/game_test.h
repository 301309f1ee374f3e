#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/game_data.h"
#include "core/records/lists.h"
#include "platform/host.h"
#include "playtest/driver.h"
#include "support/files.h"

namespace oneroom {

// A machine that notes down what it is asked to play and open.
class RecordingHost : public Host {
 public:
  void PlayClip(const std::filesystem::path& file, float /*volume*/, bool /*loop*/) override {
    clips.push_back(file.stem().string());
    last_clip_file = file;
  }
  void OpenUrl(std::string_view url) override { urls.emplace_back(url); }
  void Quit() override { has_quit = true; }

  std::vector<std::string> clips;
  std::filesystem::path last_clip_file;
  std::vector<std::string> urls;
  bool has_quit = false;
};

template <class Record>
Record& AddTo(SharedList<Record>& list) {
  return *list.emplace_back(std::make_shared<Record>());
}

// The whole game in its main menu, with an empty data folder of its own and no window.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  playtest::Driver& game() { return *game_; }
  // Starts the program again on the same data folder.
  void Restart();
  // Enters a new run. Unless animations are asked for, an action is over as soon as it is started.
  void NewRun(GameModes mode = GameModes::PuTong, RenWuType character = RenWuType::ZhaiNan, bool animations = false);
  // Goes straight to a scene.
  void Enter(std::string_view scene);
  // Sets the clock without running any rule.
  void SetClock(int day, int hour, int minute = 0);
  // Runs playtest commands, one a line.
  void Play(const std::string& script);
  // The feed's lines, joined.
  std::string Feed();
  // Reads the notice or question that is up, and dismisses it.
  std::string Dismiss();
  // The names of a list's rows.
  std::vector<std::string> RowsOf(std::string_view list);

  PlayerData& player = GameData::Player;
  ChangJingData& apartment = GameData::ChangJing;
  WorldData& world = GameData::World;
  ShiJianData& story = GameData::ShiJian;

  const TemporaryFolder temporary;
  const std::filesystem::path data_folder = temporary.path();
  RecordingHost host;
  std::vector<std::string> log;

 private:
  playtest::Hand hand_;
  std::optional<playtest::Driver> game_;
};

}  // namespace oneroom
