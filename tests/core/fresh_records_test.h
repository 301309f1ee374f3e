#pragma once

#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "support/game_test.h"

namespace oneroom {

// The records of a new run, outside the game scene.
class FreshRecords : public GameTest {
 protected:
  FreshRecords() { Prepare(GameModes::PuTong, RenWuType::ZhaiNan); }

  static void Prepare(GameModes mode, RenWuType character) {
    GameData::GameDataChuShiHua();
    GameData::ThisGameMode = mode;
    GameData::Player.ThisPlayerRenWuType = character;
    GameData::TiQianSuiJi();
  }
};

}  // namespace oneroom
