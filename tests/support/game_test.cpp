#include "support/game_test.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "core/settings/settings_data.h"
#include "platform/log.h"
#include "platform/text.h"
#include "playtest/script.h"

namespace oneroom {

GameTest::GameTest() {
  std::string pattern = std::filesystem::temp_directory_path() / "oneroom-XXXXXX";
  data_folder = mkdtemp(pattern.data());
  SetLogSink([this](std::string_view line) { log.emplace_back(line); });
  Restart();
}

GameTest::~GameTest() {
  game_.reset();
  SetLogSink({});
  std::error_code ignored;
  std::filesystem::remove_all(data_folder, ignored);
}

void GameTest::Restart() { game_.emplace(data_folder, 1, hand_); }

void GameTest::NewRun(GameModes mode, RenWuType character, bool animations) {
  SettingsData::isTiaoGuoDongHua = !animations;
  game().NewRun(mode, character);
}

void GameTest::Play(const std::string& script) {
  std::istringstream lines(script);
  playtest::RunScript(game(), lines, std::cout);
}

std::string GameTest::Feed() {
  game().Wait(0.1);
  return Join(GameData::World.XiaoXiStringList, "\n");
}

}  // namespace oneroom
