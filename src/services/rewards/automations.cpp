/*
 * Decides which automations a character's achievement points unlock, and carries out the meal plan
 * and automatic saving. Both act only while their switch in GameData::World is on; neither looks
 * at the points itself.
 */
#include "services/rewards/automations.h"

#include "core/achievements/achievements.h"
#include "core/clock/clock.h"
#include "core/payment.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/world_data.h"
#include "core/save/save_screen.h"

namespace oneroom {
namespace {

// Any first ending earns the shower; no single run earns the sleep.
constexpr int ZiDongXiZaoJiFenYaoQiu = 10;
constexpr int ZiDongYunDongJiFenYaoQiu = 40;
constexpr int TaoCanJiHuaJiFenYaoQiu = 80;
constexpr int ZiDongShuiJiaoJiFenYaoQiu = 140;

constexpr float kMealSatiety = 100;

}  // namespace

int JiFenYaoQiu(GongNengType type) {
  // A requirement of 0 is met without any points, so this mode has every automation unlocked.
  if (GameData::ThisGameMode == GameModes::FuJia) return 0;  // its characters have no achievements
  switch (type) {
    case GongNengType::ZiDongXiZao:
      return ZiDongXiZaoJiFenYaoQiu;
    case GongNengType::ZiDongYunDong:
      return ZiDongYunDongJiFenYaoQiu;
    case GongNengType::TaoCanJiHua:
      return TaoCanJiHuaJiFenYaoQiu;
    case GongNengType::ZiDongShuiJiao:
      break;
  }
  return ZiDongShuiJiaoJiFenYaoQiu;
}

bool isGongNengJieSuo(GongNengType type) {
  return ChengJiuManager::GetInstance().ZongJiFen(GameData::Player.ThisPlayerRenWuType) >= JiFenYaoQiu(type);
}

void TaoCanJiHua() {
  PlayerData& player = GameData::Player;
  // A satiety exactly at the limit still brings a meal; only one above it is turned away.
  if (!GameData::World.isTaoCanJiHua || player.BaoShi() > WorldData::TaoCanJiHuaXiaXian) return;
  // Without enough cash the meal is skipped silently and the plan stays on, so a later call can
  // try again.
  if (!CanAfford(WorldData::TaoCanJiHuaDanJia)) return;

  Pay(WorldData::TaoCanJiHuaDanJia);
  player.Bonus(PlayerData::RandomAttribute()) += WorldData::TaoCanJiHuaTiGaoShuXing;
  ++GameData::TongJi.ZhengCanCiShu;
  player.AddToNeed(Need::BaoShi, kMealSatiety);
  PassMinutesIn(PlayerZhuangTai::ChiFan, WorldData::TaoCanJiHuaTime);
}

void ZiDongSave() {
  WorldData& world = GameData::World;
  // The switch is tested first, so sleeps are counted only while saving is on. If the threshold
  // were 3, two calls would just count and the third would save and start again from 0.
  if (!world.isZiDongSave || ++world.DangQianShuiMianCiShu < WorldData::ZiDongSaveShuiMianCiShu) return;
  SaveController::GetInstance().WuXianShiSave();
  world.DangQianShuiMianCiShu = 0;
}

}  // namespace oneroom
