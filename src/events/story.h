#pragma once

#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/story_data.h"

namespace oneroom {

// The story of the first three characters is told in the PuTong mode only.
inline bool InStoryOf(RenWuType character) {
  return GameData::ThisGameMode == GameModes::PuTong && GameData::Player.ThisPlayerRenWuType == character;
}

inline bool InFuJiaAs(RenWuType character) {
  return GameData::ThisGameMode == GameModes::FuJia && GameData::Player.ThisPlayerRenWuType == character;
}

inline NPCData& Contact(int id) { return GameData::ShiJian.LianXiRenDic.at(id); }
inline NPCData& Mother() { return Contact(contact::kMother); }

}  // namespace oneroom
