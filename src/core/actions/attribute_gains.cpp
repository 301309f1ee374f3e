/*
 * Adds a set of attribute gains to the player's bonuses.
 */
#include "core/records/attribute_gains.h"

#include "core/apartment/status_display.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"

namespace oneroom {

void TiGaoShuXing::ZengJiaTGSX() {
  for (const Attribute attribute : kAllAttributes)
    GameData::Player.Bonus(attribute) += static_cast<float>(Of(attribute));
  // The gains count even where no status display is found; only its refresh is left out.
  if (GameTextManager* status = GameTextManager::Find()) status->TiShengShuXingUpdate();
}

}  // namespace oneroom
