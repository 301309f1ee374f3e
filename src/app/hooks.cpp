/*
 * Gives the core its way into the services and careers: core code calls these hooks, and they
 * forward to the managers, controllers and records concerned. PreRoll fills the random state of a
 * run, and the others each answer a single event or question. Several go through GetInstance, so
 * they count on the controllers of the game scene.
 */
#include "core/hooks.h"

#include "careers/music/market.h"
#include "careers/painting/market.h"
#include "careers/programming/market.h"
#include "careers/writing/market.h"
#include "core/records/activities_data.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/story_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "services/courses/course_catalogue.h"
#include "services/food/fridge_screen.h"
#include "services/food/takeout_menu.h"
#include "services/food/takeout_screen.h"
#include "services/rewards/automations.h"
#include "services/travel/travel_screen.h"

namespace oneroom::hooks {

// Later steps read what earlier ones drew.
void PreRoll() {
  WaiMaiManager::SuiJiWaiMai();

  KeChengManager::ChuShiHuaWangKeList();

  GameData::HuoDong.ChuShiHuaZhongZhi();

  // Makes the same four trend draws as DrawTrends, but mixed with the commission draws. Reordering
  // them changes which random numbers each one gets.
  HuiHuaManager::SuiJiHuiHuaJieGao();
  HuiHuaManager::SuiJiLiuXingZhuTi();
  XieZuoManager::SuiJiLiuXingTiCai();
  YinYueManager::SuiJiYinYueJieGao();
  YinYueManager::SuiJiLiuXingYinYueFengGeAndZhuTi();
  BianChengManager::SuiJiLiuXingYuanSu();

  GameData::World.ShengChengBenQiCaiPiaoShuZi();

  GameData::HuoDong.SuiJiLvYouDaZheList();

  GameData::ShiJian.ShengChengChuShiLianXiRenData();
  GameData::ShiJian.ChuShiHuaFaBingDay();
  GameData::ShiJian.ChuShiHuaMeiRiLingGan();
}

// Cash is shown on both the takeout and the fridge screen, so both must be updated after a change.
void CashChanged() {
  DingGouWaiMaiController::GetInstance().WaiMaiXianJinXianShiGengXin();
  DaKaiBingXiangController::GetInstance().BingXiangXianJinGengXin();
}

void GiveSnack(int food_id) {
  const auto snack = WaiMaiManager::ChuangJianFood(FoodType::LingShi, food_id);
  // The shelf life comes from the food table under the same id. It is set before the snack joins
  // the fridge list, and the screen is refreshed last so that it finds the new entry.
  snack->SetBaoZhiDay(GameConfig::FoodConfig.Int(food_id, "baozhiqi"));
  GameData::ChangJing.BingXiangLingShiList.push_back(snack);
  DaKaiBingXiangController::GetInstance().DaKaiJieMian_Qian();
}

void EatAfterAction() {
  DaKaiBingXiangController::GetInstance().ZiDongShiYong();
  TaoCanJiHua();
}

void CountSleepForAutoSave() { ZiDongSave(); }

float TravelStaminaPerMinute() { return LvYouController::GetInstance().combinations.ExtraStaminaInSleep(); }

}  // namespace oneroom::hooks
