/*
 * Books what a career costs and the popularity it brings: Invest also lowers the run's total
 * income, and GainPopularity updates GameTextManager after the record changes.
 */
#include "careers/frame/earnings.h"

#include "core/apartment/status_display.h"
#include "core/payment.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"

namespace oneroom {

void Invest(float amount) {
  Pay(amount);
  GameData::TongJi.ZongShouRu -= amount;
}

void GainPopularity(float points) {
  GameData::Player.RenQi_Other += points;
  GameTextManager::GetInstance().TiShengShuXingUpdate();
}

}  // namespace oneroom
