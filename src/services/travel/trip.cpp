/*
 * Runs a trip as one action that can't be skipped. Its length comes from the destination's days;
 * the steps restore the needs in equal shares, and ComeHome applies the lasting gains at the end.
 */
#include "services/travel/trip.h"

#include "core/actions/action_driver.h"
#include "core/apartment/status_display.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"

namespace oneroom {
namespace {

constexpr Pace kTravelPace{
    .step = kMinutesPerHour, .wait = 0.02f, .tween = 0.04f, .pause_before_end = 0, .pause_after_end = 0.02f};
constexpr float kFullNeed = 100;

void RestoreNeeds(float amount) {
  for (const Need need : kAllNeeds) GameData::Player.AddToNeed(need, amount);
}

void ComeHome(const Destination& destination, TravelCombinations& combinations) {
  // The full amount is added once more, whatever the steps have already restored.
  RestoreNeeds(kFullNeed);
  GameData::Player.ChuangYi_Other += static_cast<float>(destination.tg_chuangyi);
  GameData::Player.AddRandomAttributePoints(destination.tg_shuxing);
  // The visit must be counted before the combinations are checked, or one completed by this trip
  // would stay inactive until a later check.
  ++GameData::TongJi.LvYouQuGuoCiShuDic[destination.id];
  combinations.LvYouXiaoGuoJiHuo();
  GameTextManager::GetInstance().TiShengShuXingUpdate();
  GameTextManager::GetInstance().ZuoShangUpdate();
}

}  // namespace

void LvYou(const Destination& destination, TravelCombinations& combinations) {
  const int minutes = destination.day * kMinutesPerDay;
  const int hours = minutes / kMinutesPerHour;
  // A trip of 2 days has 48 hourly steps, each restoring 100 / 48, about 2.08. on_end keeps its
  // own copy of the destination, since the row it came from may be gone by then, but refers to the
  // caller's combinations so that the activation reaches them.
  XingDongController::GetInstance().Perform({
      .state = PlayerZhuangTai::LvYou,
      .animation = DongHuaType::LvYou,
      .minutes = minutes,
      .pace = kTravelPace,
      .skippable = false,
      .on_step = [hours](int /*minutes*/) { RestoreNeeds(kFullNeed / static_cast<float>(hours)); },
      .on_end = [destination, &combinations] { ComeHome(destination, combinations); },
  });
}

}  // namespace oneroom
