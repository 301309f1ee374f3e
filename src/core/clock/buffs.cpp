/*
 * Changes the player's buff list and tells the buff bar, if there is one, when a buff comes or
 * goes. AddBuff refuses a second buff of a type, and RenewBuff builds on it.
 */
#include "core/clock/buffs.h"

#include "core/apartment/buff_bar.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"

namespace oneroom {
namespace {

constexpr int kSummer = 2, kWinter = 4;

}  // namespace

bool AddBuff(BuffType type) {
  PlayerData& player = GameData::Player;
  if (player.HasBuff(type)) return false;
  player.PlayerBuffList.push_back(PlayerData::GetBuffConfig(type));
  if (BuffController* bar = BuffController::Find()) bar->ZengJiaBuff();
  return true;
}

void RenewBuff(BuffType type) {
  if (Buff* held = GameData::Player.FindBuff(type)) {
    // Refilled in place, so pointers to the held buff stay good and the bar is not told of a new
    // one.
    held->ShengYuChiXuTimeMin = held->WholeTime();
  } else {
    AddBuff(type);
  }
}

void RemoveBuffs(BuffType type) {
  const auto is_of_type = [type](const auto& buff) { return buff->TypeName == type; };
  if (std::erase_if(GameData::Player.PlayerBuffList, is_of_type) == 0) return;
  if (BuffController* bar = BuffController::Find()) bar->JianShaoBuff();
}

// Summer does not end the cold, nor winter the heat. That is left to months 1 and 3 between them,
// which remove both.
void UpdateSeasonBuff() {
  const int month = GameData::ChangJing.Month();
  if (month == kSummer) {
    AddBuff(BuffType::YanRe);
  } else if (month == kWinter) {
    AddBuff(BuffType::HanLeng);
  } else {
    RemoveBuffs(BuffType::YanRe);
    RemoveBuffs(BuffType::HanLeng);
  }
}

bool IsIll() { return GameData::Player.HasBuff(BuffType::XiaoBing) || IsSeriouslyIll(); }

bool IsSeriouslyIll() {
  return GameData::Player.HasBuff(BuffType::DaBing) || GameData::Player.HasBuff(BuffType::BingRuGaoHuang);
}

}  // namespace oneroom
