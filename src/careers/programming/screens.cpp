#include "careers/programming/screens.h"

#include "careers/frame/labels.h"
#include "careers/programming/game_form.h"
#include "careers/programming/market.h"
#include "careers/programming/rows.h"

namespace oneroom {
namespace {

constexpr int kTitle = 21004;  // Game_UI

}  // namespace

BianChengController::BianChengController()
    : WorkScreen("BianCheng", kTitle, kProgramming, &XingDongController::BianChengWork) {
  ListWorks<BianChengWorkCellController, BianChengLiShiCellController>(kProgramming);
  AddForm<BianChengChuangZuoController>();
}

BianChengNengLiController::BianChengNengLiController()
    : AbilityScreen("BianCheng", kProgramming, QueRenIndex::JieSuoBianChengNengLi) {
  AddAbilities(career_label::kGameTypes, BianChengManager::LeiXingId);
  AddAbilities(career_label::kGameElements, BianChengManager::YuanSuId, LockedLine::kNone);
}

}  // namespace oneroom
