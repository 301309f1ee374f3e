/*
 * Starts the game for a test, drives it through a playtest driver and reads back what it shows.
 * The folder, the hand and the log outlive a restart; the driver does not.
 */
#include "support/game_test.h"

#include <iostream>
#include <sstream>

#include "core/records/apartment_data.h"
#include "core/records/world_data.h"
#include "core/settings/settings_data.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "playtest/script.h"

namespace oneroom {

GameTest::GameTest() {
  // Set before the driver is made, so that the lines of the start are noted too.
  SetLogSink([this](std::string_view line) { log.emplace_back(line); });
  Restart();
}

GameTest::~GameTest() {
  // The driver goes while its lines can still be taken; then the sink is cleared, as it holds a
  // pointer to this test.
  game_.reset();
  SetLogSink({});
}

void GameTest::Restart() { game_.emplace(data_folder, 1, hand_); }

void GameTest::NewRun(GameModes mode, RenWuType character, bool animations) {
  SettingsData::isTiaoGuoDongHua = !animations;
  game().NewRun(mode, character);
}

void GameTest::Enter(std::string_view scene) {
  LoadScene(scene);
  game().WaitForScene(scene);
}

void GameTest::SetClock(int day, int hour, int minute) {
  apartment.dayNum = day;
  apartment.minuteNum = hour * kMinutesPerHour + minute;
}

void GameTest::Play(const std::string& script) {
  std::istringstream lines(script);
  playtest::RunScript(game(), lines, std::cout);
}

std::string GameTest::Feed() {
  game().Wait(0.1);
  return Join(GameData::World.XiaoXiStringList, "\n");
}

std::string GameTest::Dismiss() {
  // Read first, while the notice is still up.
  std::string text = game().TextOf("TiShiText");
  game().Tap("DismissButton");
  return text;
}

std::vector<std::string> GameTest::RowsOf(std::string_view list) {
  std::vector<std::string> names;
  for (const ui::Element* row : game().Find(list).children()) names.push_back(row->name());
  return names;
}

}  // namespace oneroom
