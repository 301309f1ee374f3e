/*
 * Builds the lists of courses on offer and updates the player's record when a course is bought or
 * finished. Both updates set the record's YouXianJi before they call KeChengListPaiXu, so that the
 * order follows the new priority. Neither takes money or counts study time; the callers do that
 * beforehand.
 */
#include "services/courses/course_catalogue.h"

#include <memory>
#include <string>

#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "platform/log.h"

namespace oneroom {
namespace {

void TianJiaJiQiao(int course_id) {
  std::vector<int>& unlocked = GameData::Player.HuiHuaNengLiList;
  for (const int technique : kHuiHuaJiFaId) {
    const bool taught = GameConfig::HuiHuaNengLiConfig.Int(technique, "js_kecheng") == course_id;
    // A course may teach several techniques or none. The check keeps one that is already unlocked
    // from being listed twice.
    if (taught && !Contains(unlocked, technique)) unlocked.push_back(technique);
  }
  for (const int ability : unlocked) Log(std::to_string(ability) + '|');
}

}  // namespace

void KeChengManager::ChuShiHuaWangKeList() {
  // Emptying the lists first lets this run again without doubling the courses.
  GameData::World.QingKongWangKeList();
  for (const KeChengType type : kAllKeChengTypes) {
    for (const int id : KeChengIds(type)) {
      GameData::World.WangKeList(type).push_back(std::make_shared<KeChengData>(GetKeChengGameConfig(type, id)));
    }
  }
  KeChengListPaiXu();
}

KeChengData& KeChengManager::RecordOf(int id) { return *GameData::Player.KeChengXueXiDic.at(id); }

void KeChengManager::Enrol(int id) {
  RecordOf(id).isGouMai = true;
  RecordOf(id).YouXianJi = KeChengData::kBought;
  KeChengListPaiXu();
}

void KeChengManager::Complete(int id, int priority) {
  RecordOf(id).YouXianJi = priority;
  KeChengListPaiXu();
  TianJiaJiQiao(id);
}

}  // namespace oneroom
