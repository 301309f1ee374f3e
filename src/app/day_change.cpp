// ROOM #include "core/apartment/status_display.h"
#include "core/clock/buffs.h"
#include "core/feed/feed.h"
#include "core/hooks.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"

namespace oneroom {
namespace {

constexpr int kGameContestOpens = 4014;  // in Game_HuoDong

void RenewFood(int days) {
  // TODO(room): WaiMaiManager::SuiJiWaiMai, DingGouWaiMaiController::ZhuangRuWaiMai

  GameData::ChangJing.BingXiangFoodBaoZhiQiJianShao(days);

  // TODO(room): DaKaiBingXiangController::XianShiXinXiGengXin, UpdateDuiLieXinXi
}

void RunCareers([[maybe_unused]] int days) {
  // TODO(careers): HuiHuaManager::SuiJiHuiHuaJieGao and its page, YinYueManager::SuiJiYinYueJieGao and its page
  // TODO(careers): GameData::Player.JieGaoJieGaoTimeJianShao, XieZuoLiShiYueDuLiangShouRuBianHua,
  // HuiHuaLiShiYueDuLiangShouRuBianHua, XiaoShouChuBanWu
  // TODO(careers): YinYueManager::GuanTouYinYueMeiDayXiaoShou, BianChengManager::WaiBaoJinDuZengJia, YouXiXiaoShou
}

void RunStory() {
  ShiJianData& story = GameData::ShiJian;
  const ChangJingData& calendar = GameData::ChangJing;
  const RenWuType character = GameData::Player.ThisPlayerRenWuType;
  if (GameData::ThisGameMode != GameModes::PuTong && GameData::ThisGameMode != GameModes::FuJia) return;
  switch (character) {
    case RenWuType::ZhaiNan:
      story.isJinTianKanWang = false;
      break;
    case RenWuType::ShenLv:
      // TODO(events): YaLiDayBianHua
      if (calendar.IsFirstDayOfWeek()) story.isNanBenZhouYueHui = {};
      if (calendar.Day() == 1) story.BenMonthYueHuiCiShu = {};
      break;
    case RenWuType::BaiJvYi:
      // TODO(events): FaBing
      break;
    case RenWuType::WuCai:
      // TODO(events): story.MeiRiHuoDeLingGan, GengXinFuJiaModeXianShi
      break;
    case RenWuType::ShiYi:
      // TODO(events): if (calendar.IsFirstDayOfWeek()) story.ShiYiFaSheng();
      break;
    case RenWuType::MeiQian:
      break;
  }
}

void AnnounceTakeoutDiscount() {
  // TODO(room): on WaiMaiManager::Day1 and Day2, PostToFeed(GameText(410))
}

// It is held in the second and the fourth month.
void RunGameContest() {
  const ChangJingData& calendar = GameData::ChangJing;
  if (calendar.Month() % 2 != 0) return;
  if (calendar.Day() == HuoDongData::YouXiZhiZuoCanSaiDayMin) PostToFeed(HuoDongText(kGameContestOpens));
  // TODO(services): if (calendar.Day() == HuoDongData::YouXiZhiZuoFaJiangDay)
  // GameData::HuoDong.YouXiZhiZuoGengXinEnd();
}

void JudgeAnnualAwards() {
  // TODO(services): each on its month and day: PanDuanNianDuManHuaJia, PanDuanNianDuYouXiXinXing,
  // PanDuanNianDuYinYueXinXing
}

}  // namespace

void hooks::DrawTrends() {
  // TODO(careers): XieZuoManager::SuiJiLiuXingTiCai, HuiHuaManager::SuiJiLiuXingZhuTi,
  // YinYueManager::SuiJiLiuXingYinYueFengGeAndZhuTi, BianChengManager::SuiJiLiuXingYuanSu
}

void hooks::DayChanged(int days) {
  // ROOM GameTextManager::GetInstance().BigTimeUpdate();
  RenewFood(days);
  RunCareers(days);
  RunStory();
  UpdateSeasonBuff();
  AnnounceTakeoutDiscount();
  RunGameContest();
  JudgeAnnualAwards();
}

}  // namespace oneroom
