/*
 * Copies the live records into a SavedRun and moves a loaded one back over them. FinishLoading
 * completes and checks the loaded one while GameData is still untouched.
 */
#include "core/save/saved_run.h"

#include <utility>

#include "core/records/game_data.h"
#include "core/save/invariants.h"

namespace oneroom {

SavedRun SavedRun::FromGameData() {
  return {GameData::ThisGameMode, GameData::Player,  GameData::World, GameData::ChangJing,
          GameData::HuoDong,      GameData::ShiJian, GameData::TongJi};
}

// The mode is left out: GameData already has it, and it chose the file.
void SavedRun::MoveToGameData() {
  GameData::Player = std::move(player);
  GameData::World = std::move(world);
  GameData::ChangJing = std::move(apartment);
  GameData::HuoDong = std::move(activities);
  GameData::ShiJian = std::move(story);
  GameData::TongJi = std::move(statistics);
}

void SavedRun::FinishLoading(const store::Value& file) {
  // The pre-roll made its contacts before the character was known.
  if (file.Find("LianXiRenDic") == nullptr) story.CreateContacts(mode, player.ThisPlayerRenWuType);
  // Must follow the creation of the contacts, because the check demands them.
  CheckReferences(*this);
}

}  // namespace oneroom
