/*
 * Works out one minute of life. The character's state picks a row of rates; then the meters run,
 * the needs change, urgent needs are met unasked, and the buffs are judged. The unasked actions
 * call PassMinutesIn, which moves the clock while this minute is still being handled, so each
 * first changes whatever would set it off again.
 */
#include <array>

#include "core/apartment/status_display.h"
#include "core/clock/buffs.h"
#include "core/clock/clock.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/world_data.h"

namespace oneroom {
namespace {

// What a minute adds to mood, stamina, satiety, cleanliness, the toilet reserve and health, before the buffs.
using Rates = std::array<float, kAllNeeds.size()>;

// clang-format off
constexpr Rates kIdle     {0,            -1.f / 12,   -1.f / 6,    -100.f / 4320, -1.f / 3,  -5.f / 1440};
// Satiety and health stand still here because FoodData::ShiYong adds the effects of the meal
// itself. The loss of cleanliness, 100 in 4320 minutes, empties a full need in three days.
constexpr Rates kEating   {0,            -1.f / 12,   0,           -100.f / 4320, -1.f / 3,  0};
constexpr Rates kWorking  {-1.f / 6,     -5.f / 36,   -5.f / 18,   -100.f / 4320, -1.f / 3,  -60.f / 1440};
constexpr Rates kStudying {-5.f / 48,    -5.f / 48,   -5.f / 24,   -100.f / 4320, -1.f / 3,  -40.f / 1440};
constexpr Rates kPlaying  {5.f / 12,     -1.f / 12,   -1.f / 6,    -100.f / 4320, -1.f / 3,  -60.f / 1440};
// Before the buffs, an hour costs 10 mood, 20 stamina, 30 satiety and 30 cleanliness, and brings
// 15 health.
constexpr Rates kExercise {-1.f / 6,     -1.f / 3,    -0.5f,       -0.5f,         -1.f / 12, 0.25f};
// Stamina goes from 0 to 100 in ShuiJiaoJiZhi minutes, while a full satiety would last 840
// minutes, or 14 hours.
constexpr Rates kSleeping {100.f / 1440, 100 / PlayerData::ShuiJiaoJiZhi, -100.f / 840, -25.f / 1440, -1.f / 6, 60.f / 1440};
constexpr Rates kShower   {5.f / 24,     -1.f / 12,   -1.f / 6,    100 / PlayerData::XiZaoJiZhi, -1.f / 3, 5.f / 1440};
constexpr Rates kToilet   {1.f / 6,      -1.f / 12,   -1.f / 6,    -5.f / 18, 100 / PlayerData::CeSuoJiZhi, 5.f / 1440};
// clang-format on

// A need below this makes the character go to the toilet, or take a shower, unasked.
constexpr float kUrgent = 1;

// Null while the character is away.
const Rates* RatesOf(PlayerZhuangTai state) {
  using enum PlayerZhuangTai;
  switch (state) {
    case PuTong:
      return &kIdle;
    case ShuiJiao:
      return &kSleeping;
    case ShangCeSuo:
      return &kToilet;
    case ChiFan:
      return &kEating;
    case XieZuoGongZuo:
    case HuiHuaGongZuo:
    case YinYueGongZuo:
    case BianChengGongZuo:
      return &kWorking;
    case XueXi:
      return &kStudying;
    case XiZao:
      return &kShower;
    case YunDong:
      return &kExercise;
    case WanYouXi:
      return &kPlaying;
    // A state without rates makes LiveOneMinute return at once, so the meters and the buff timers
    // stand still too.
    default:
      return nullptr;
  }
}

void RunMeters(PlayerZhuangTai state) {
  ChangJingData& apartment = GameData::ChangJing;
  apartment.DianFei += apartment.BingXiangDianFeiMeiFen();
  // The fridge above draws power in every state that has rates; the rest of the electricity stops
  // during sleep.
  if (state != PlayerZhuangTai::ShuiJiao) apartment.DianFei += apartment.ZongHeDianFeiMeiFen();
  if (state == PlayerZhuangTai::XiZao) apartment.ShuiFei += apartment.ShowerShuiFeiMeiFen();
}

void ChangeNeeds(const Rates& rates) {
  PlayerData& player = GameData::Player;
  for (const Need need : kAllNeeds) {
    const float rate = rates[IndexOf(need)];
    // Gains and losses have separate factors: a rate of -0.5 with a loss factor of 2 takes away 1.
    if (rate != 0) player.AddToNeed(need, rate * (rate > 0 ? player.ZJXS(need) : player.JSXS(need)));
  }
}

void UseToiletIfUrgent() {
  if (GameData::Player.RuCe() >= kUrgent) return;
  // Filled before the minutes pass, or the first of them would find the need still urgent and
  // start another visit.
  GameData::Player.SetRuCe(100);
  PassMinutesIn(PlayerZhuangTai::ShangCeSuo, static_cast<int>(PlayerData::CeSuoJiZhi));
  FlushToilet();
}

void ShowerIfFilthy() {
  PlayerData& player = GameData::Player;
  // With a gain factor of 0 or less the shower minutes could not raise cleanliness, so none is
  // taken.
  if (!GameData::World.isZiDongXiZao || player.QingJie() >= kUrgent || player.ZJXS(Need::QingJie) <= 0) return;
  player.SetQingJie(100);
  RemoveBuffs(BuffType::ZangXiXi);
  PassMinutesIn(PlayerZhuangTai::XiZao, static_cast<int>(PlayerData::XiZaoJiZhi));
}

void ExerciseIfWeak() {
  WorldData& world = GameData::World;
  if (!world.isZiDongYunDong || world.YunDongSuo) return;
  if (GameData::Player.JianKang() >= WorldData::ZiDongYunDongJianKangXiaXian || IsIll()) return;
  // Health recovers only slowly during exercise and would still be too low in the next minute, so
  // a flag, not the need, stops exercise from starting within exercise.
  world.YunDongSuo = true;
  PassMinutesIn(PlayerZhuangTai::YunDong, WorldData::ZiDongYunDongTimeHour * kMinutesPerHour);
  GameData::TongJi.YunDongTime += WorldData::ZiDongYunDongTimeHour;
  world.YunDongSuo = false;
}

}  // namespace

void LiveOneMinute() {
  const PlayerZhuangTai state = GameData::Player.DangQianZhuangTai;
  const Rates* rates = RatesOf(state);
  if (rates == nullptr || GameData::ThisGameMode == GameModes::JiQiRen) return;
  RunMeters(state);
  ChangeNeeds(*rates);
  UseToiletIfUrgent();
  ShowerIfFilthy();
  ExerciseIfWeak();
  // Comes last, so the buffs are judged by the needs as the toilet, shower and exercise have left
  // them.
  GameData::ChangJing.BuffGengGai(1);
}

void FlushToilet() {
  GameData::ChangJing.ShuiFei += GameData::ChangJing.ToiletShuiFei();
  // The water is charged even when there is no status display to refresh.
  if (GameTextManager* status = GameTextManager::Find()) status->ShuiFeiUpdate();
}

}  // namespace oneroom
