/*
 * Holds the run's records as globals, resets them together and draws numbers without repeats.
 * DrawSeveral builds on getRandoms by shuffling positions, so the candidates themselves stay as
 * they are.
 */
#include "core/records/game_data.h"

#include <cstddef>
#include <utility>

#include "core/hooks.h"
#include "core/records/activities_data.h"
#include "core/records/apartment_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/records/world_data.h"
#include "platform/random.h"

namespace oneroom {

// Defining the records needs their complete types, hence the record headers above.
PlayerData GameData::Player;
ChangJingData GameData::ChangJing;
WorldData GameData::World;
HuoDongData GameData::HuoDong;
ShiJianData GameData::ShiJian;
TongJiData GameData::TongJi;
GameModes GameData::ThisGameMode = GameModes::PuTong;

void GameData::GameDataChuShiHua() {
  Player.PlayerChuShiHua();
  ChangJing.ChangJingChuShiHua();
  World.ChuShiHua();
  HuoDong.ChuShiHua();
  ShiJian.ChuShiHua();
  TongJi.ChuShiHua();
}

void GameData::TiQianSuiJi() { hooks::PreRoll(); }

// The list is empty if max is below min.
std::vector<int> GameData::getRandoms(int min, int max) {
  std::vector<int> numbers;
  for (int number = min; number <= max; ++number) numbers.push_back(number);
  // Every partner is drawn from the whole list. That favours some orders a little, which is meant.
  for (int& number : numbers) {
    // RandomInt has to exclude its upper bound here, or the index could equal the size.
    std::swap(number, numbers[static_cast<std::size_t>(RandomInt(0, static_cast<int>(numbers.size())))]);
  }
  return numbers;
}

// The count must not exceed the number of candidates, because resize would pad with position 0.
// With candidates {7, 9, 11}, a count of 2 and shuffled positions 2, 0, 1, it keeps 2, 0 and
// returns 11, 7.
std::vector<int> DrawSeveral(std::span<const int> candidates, std::size_t count) {
  std::vector<int> drawn = GameData::getRandoms(0, static_cast<int>(candidates.size()) - 1);
  drawn.resize(count);
  for (int& pick : drawn) pick = candidates[static_cast<std::size_t>(pick)];
  return drawn;
}

}  // namespace oneroom
