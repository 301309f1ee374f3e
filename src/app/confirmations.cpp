/*
 * Carries out what a player agreed to in a confirmation prompt. The asking screen hands over a
 * QueRenIndex, and RunConfirmed turns it into a call on the hospital function or on the controller
 * concerned. The index is the only thing passed, so a screen must itself remember what the
 * question was about: AbilityScreen, for one, keeps the id tapped last and reads it back in
 * JieSuoNengLiChengGong.
 */
#include "careers/music/screens.h"
#include "careers/painting/screens.h"
#include "careers/programming/screens.h"
#include "careers/writing/screens.h"
#include "core/hooks.h"
#include "events/hospital.h"
#include "services/courses/course_screen.h"

namespace oneroom::hooks {

void RunConfirmed(QueRenIndex index) {
  // There is no default case: an index without a case does nothing, just like Wu.
  switch (index) {
    case QueRenIndex::Wu:
      break;
    case QueRenIndex::QuYiYuanKanXiaoBing:
      KanBing(BuffType::XiaoBing);
      break;
    case QueRenIndex::QuYiYuanKanDaBing:
      KanBing(BuffType::DaBing);
      break;
    case QueRenIndex::QuYiYuanKanBingRuGaoHuang:
      KanBing(BuffType::BingRuGaoHuang);
      break;
    case QueRenIndex::JiaRuWangKe:
      WangKeController::GetInstance().ZhiJieJiaRuKeCheng();
      break;
    case QueRenIndex::JieSuoXieZuoNengLi:
      XieZuoNengLiController::GetInstance().JieSuoNengLiChengGong();
      break;
    case QueRenIndex::JieSuoHuiHuaNengLi:
      HuiHuaNengLiController::GetInstance().JieSuoNengLiChengGong();
      break;
    case QueRenIndex::JieSuoYinYueNengLi:
      YinYueNengLiController::GetInstance().JieSuoNengLiChengGong();
      break;
    case QueRenIndex::JieSuoBianChengNengLi:
      BianChengNengLiController::GetInstance().JieSuoNengLiChengGong();
      break;
    case QueRenIndex::QuXiaoXieZuoChuangZuoXiaoShuoWork:
      XieZuoController::GetInstance().QuXiaoWork();
      break;
    case QueRenIndex::WanJieXieZuoChuangZuoXiaoShuoWork:
      XieZuoController::GetInstance().WanJieWork();
      break;
    // Three questions share one call, so the index does not tell the controller which kind of work
    // to cancel. The same holds for the three music cancellations below.
    case QueRenIndex::QuXiaoHuiHuaJieGaoWork:
    case QueRenIndex::QuXiaoHuiHuaChuangZuoManHuaLianZaiWork:
    case QueRenIndex::QuXiaoHuaJiWork:
      HuiHuaController::GetInstance().QuXiaoWork();
      break;
    case QueRenIndex::WanJieHuiHuaChuangZuoManHuaLianZaiWork:
      HuiHuaController::GetInstance().WanJieWork();
      break;
    case QueRenIndex::QuXiaoYinYueJieGaoWork:
    case QueRenIndex::QuXiaoYinYueGuanTouWork:
    case QueRenIndex::QuXiaoYinYueZhuanJiWork:
      YinYueController::GetInstance().QuXiaoWork();
      break;
    case QueRenIndex::QuXiaoYouXiWork:
      BianChengController::GetInstance().QuXiaoWork();
      break;
  }
}

}  // namespace oneroom::hooks
