/*
 * Assembles the programming screens from the shared career frame: one lists works and history and
 * offers the creation form, the other lists the abilities to unlock.
 */
#include "careers/programming/screens.h"

#include "careers/programming/game_form.h"
#include "careers/programming/market.h"
#include "careers/programming/rows.h"
#include "core/tables/text_rows/game_ui.h"

namespace oneroom {

// The member pointer names the timed action for this screen's works; it credits hours and settles
// a finished program.
BianChengController::BianChengController()
    : WorkScreen("BianCheng", game_ui::kProgrammingTitle, kProgramming, &XingDongController::BianChengWork) {
  ListWorks<BianChengWorkCellController, BianChengLiShiCellController>(kProgramming);
  AddForm<BianChengChuangZuoController>();
}

BianChengNengLiController::BianChengNengLiController()
    : AbilityScreen("BianCheng", kProgramming, QueRenIndex::JieSuoBianChengNengLi) {
  AddAbilities(game_ui::kGameTypes, BianChengManager::LeiXingId);
  AddAbilities(game_ui::kGameElements, BianChengManager::YuanSuId, LockedLine::kNone);
}

}  // namespace oneroom
