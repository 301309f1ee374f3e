#include <algorithm>

#include "core/apartment/status_display.h"
#include "core/records/game_data.h"

namespace oneroom {
namespace {

// List priorities of a course.
constexpr int kFinished = 99999;
constexpr int kUnderWay = -1;

}  // namespace

// ShiYi forgets; her audience does not.
void ShiJianData::ShiYiFaSheng() {
  PlayerData& player = GameData::Player;
  for (const Attribute attribute : kAllAttributes) {
    if (attribute != Attribute::RenQi) player.Bonus(attribute) *= 1 - ShiYiBaiFenBi;
  }
  for (const auto& [id, course] : player.KeChengXueXiDic) {
    if (course->YiXueXiTimeMin < 1) continue;
    course->YiXueXiTimeMin = std::max(course->YiXueXiTimeMin - KeChengHuiTuiTime * kMinutesPerHour, 0);
    if (course->YouXianJi >= kFinished) course->YouXianJi = kUnderWay;
  }
  KeChengListPaiXu();
  GameTextManager::GetInstance().TiShengShuXingUpdate();
}

}  // namespace oneroom
