#include "frontend/new_run.h"

#include "core/records/game_data.h"
#include "core/scene_names.h"
#include "platform/scene.h"

namespace oneroom {

bool PlaysIn(RenWuType character, GameModes mode) {
  return (character >= RenWuType::MeiQian) == (mode == GameModes::FuJia);
}

void StartNewRun(GameModes mode, RenWuType character) {
  GameData::ThisGameMode = mode;
  GameData::GameDataChuShiHua();
  // TODO(kit): the character's starting values.
  GameData::Player.ThisPlayerRenWuType = character;
  GameData::ChangJing.money = 30000;
  GameData::TiQianSuiJi();
  LoadScene(kGameLoadingScene);
}

bool ContinueSavedRun(GameModes mode) {
  GameData::GameDataChuShiHua();
  GameData::ThisGameMode = mode;
  GameData::TiQianSuiJi();
  if (!GameData::LoadAll()) return false;
  LoadScene(kGameLoadingScene);
  return true;
}

}  // namespace oneroom
