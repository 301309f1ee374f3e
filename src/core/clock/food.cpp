/*
 * Carries out a meal and ages the food in the fridge. Health and attribute bonuses are applied
 * first, then the eating minutes pass, and the other needs are credited once they are over. The
 * minutes therefore run with the character still as hungry as before the meal.
 */
#include "core/clock/buffs.h"
#include "core/clock/clock.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"

namespace oneroom {
namespace {

constexpr float kSpoiltFoodHealth = -30;
constexpr int kCola = 20001;

void CountEaten(const FoodData& food) {
  TongJiData& statistics = GameData::TongJi;
  switch (food.Type) {
    case FoodType::ZhuShi:
      ++statistics.ZhengCanCiShu;
      break;
    case FoodType::YinLiao:
      ++statistics.YinLiaoCiShu;
      if (food.ID == kCola) ++statistics.KeLeCiShu;
      break;
    case FoodType::LingShi:
      ++statistics.LingShiCiShu;
      break;
  }
}

}  // namespace

void FoodData::ShiYong() {
  PlayerData& player = GameData::Player;
  // During a serious illness food leaves health alone, spoilt or not. Otherwise food with 0 days
  // left still counts as good, and at -1 it costs 30 health.
  if (!IsSeriouslyIll()) {
    player.AddToNeed(Need::JianKang, baoZhiDay < 0 ? kSpoiltFoodHealth : syJianKang);
  }
  for (const Attribute attribute : kAllAttributes) player.Bonus(attribute) += Effect(attribute);
  // Set before the time passes, because LiveOneMinute picks its rates by this state.
  player.DangQianZhuangTai = PlayerZhuangTai::ChiFan;
  PassMinutes(EatMinute);
  if (Type == FoodType::YinLiao) RenewBuff(BuffType::ZiRun);
  CountEaten(*this);
  player.DangQianZhuangTai = PlayerZhuangTai::PuTong;
  for (const Need need : kAllNeeds) {
    if (need != Need::JianKang) player.AddToNeed(need, Effect(need));
  }
  // Zero minutes run the need rules again without using up any timer, so hunger can end right
  // after the meal.
  GameData::ChangJing.BuffGengGai(0);
}

void ChangJingData::BingXiangFoodBaoZhiQiJianShao(int days) {
  for (const FoodType type : kAllFoodTypes) {
    for (const auto& food : BingXiangList(type)) food->SetBaoZhiDay(food->BaoZhiDay() - days);
  }
}

}  // namespace oneroom
