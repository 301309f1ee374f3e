/*
 * Cuts the attribute bonuses by a share and the courses' study time by a fixed number of hours,
 * then refreshes what depends on them.
 */
#include <algorithm>

#include "core/apartment/status_display.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/story_data.h"

namespace oneroom {

// ShiYi forgets; her audience does not.
void ShiJianData::ShiYiFaSheng() {
  PlayerData& player = GameData::Player;
  for (const Attribute attribute : kAllAttributes) {
    // With a share of 0.2, a bonus of 50 becomes 40.
    if (attribute != Attribute::RenQi) player.Bonus(attribute) *= 1 - ShiYiBaiFenBi;
  }
  for (const auto& [id, course] : player.KeChengXueXiDic) {
    if (course->YiXueXiTimeMin < 1) continue;
    course->YiXueXiTimeMin = std::max(course->YiXueXiTimeMin - KeChengHuiTuiTime * kMinutesPerHour, 0);
    // A finished course has lost study time, so it returns to the bought state and can no longer
    // count as studied.
    if (course->YouXianJi >= KeChengData::kStudied) course->YouXianJi = KeChengData::kBought;
  }
  // Follows the loop because the loop may have changed YouXianJi.
  KeChengListPaiXu();
  GameTextManager::GetInstance().TiShengShuXingUpdate();
}

}  // namespace oneroom
