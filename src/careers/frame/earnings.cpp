#include "careers/frame/earnings.h"

#include "core/records/game_data.h"
#include "core/apartment/status_display.h"

namespace oneroom {

void Earn(float amount) {
  GameData::TongJi.ZongShouRu += amount;
  GameData::ChangJing.SetMoney(GameData::ChangJing.Money() + amount);
}

void Invest(float amount) { Earn(-amount); }

void GainPopularity(float points) {
  GameData::Player.RenQi_Other += points;
  GameTextManager::GetInstance().TiShengShuXingUpdate();
}

}  // namespace oneroom
