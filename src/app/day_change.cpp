/*
 * Runs the daily update of food, careers, the character's story, feed notices, the game contest
 * and the annual awards, and draws new trends for the four careers through a separate hook.
 * DayChanged hands the number of days passed to the food and career steps, while the dated steps
 * compare the current date in GameData::ChangJing, so they depend on where the calendar stands at
 * the call. The state lives in the shared GameData records, and the steps change it in a fixed
 * order.
 */
#include "careers/music/market.h"
#include "careers/pages.h"
#include "careers/painting/market.h"
#include "careers/programming/market.h"
#include "careers/writing/market.h"
#include "core/apartment/status_display.h"
#include "core/clock/buffs.h"
#include "core/feed/feed.h"
#include "core/hooks.h"
#include "core/records/activities_data.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/story_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_huo_dong.h"
#include "core/tables/text_rows/game_text.h"
#include "events/illness.h"
#include "events/stress.h"
#include "frontend/new_run.h"
#include "services/contests/awards.h"
#include "services/contests/game_contest.h"
#include "services/food/fridge_screen.h"
#include "services/food/takeout_menu.h"
#include "services/food/takeout_screen.h"

namespace oneroom {
namespace {

// The offers are drawn before the takeout screen takes them in, and shelf lives are shortened
// before the fridge screen is updated. The other way round, both screens would work from
// yesterday's data.
void RenewFood(int days) {
  WaiMaiManager::SuiJiWaiMai();
  DingGouWaiMaiController::GetInstance().ZhuangRuWaiMai();
  GameData::ChangJing.BingXiangFoodBaoZhiQiJianShao(days);
  DaKaiBingXiangController::GetInstance().XianShiXinXiGengXin();
}

// Penalties come first, so the same midnight's income does not save the player from them.
void RunCareers(int days) {
  PlayerData& player = GameData::Player;
  HuiHuaManager::SuiJiHuiHuaJieGao();
  YinYueManager::SuiJiYinYueJieGao();
  player.JieGaoJieGaoTimeJianShao(days);
  player.XieZuoLiShiYueDuLiangShouRuBianHua(days);
  player.HuiHuaLiShiYueDuLiangShouRuBianHua(days);
  player.XiaoShouChuBanWu();
  YinYueManager::GuanTouYinYueMeiDayXiaoShou();
  BianChengManager::WaiBaoJinDuZengJia();
  BianChengManager::YouXiXiaoShou();
  // Comes last so that the pages are written from the offers, histories and sales as this run
  // leaves them.
  RefreshCareerPages();
}

void RunStory() {
  ShiJianData& story = GameData::ShiJian;
  const ChangJingData& calendar = GameData::ChangJing;
  const RenWuType character = GameData::Player.ThisPlayerRenWuType;
  // A character who plays in FuJia has the daily story there and nowhere else; the others have it
  // in PuTong. Such a character played in PuTong gets own_mode FuJia, the comparison below fails,
  // and no daily story step runs.
  const GameModes own_mode = PlaysIn(character, GameModes::FuJia) ? GameModes::FuJia : GameModes::PuTong;
  if (GameData::ThisGameMode != own_mode) return;
  switch (character) {
    case RenWuType::ZhaiNan:
      story.isJinTianKanWang = false;
      break;
    case RenWuType::ShenLv:
      YaLiDayBianHua();
      // The weekly and monthly resets are independent. When the 1st is also the first day of a
      // week, both happen on the same day.
      if (calendar.IsFirstDayOfWeek()) story.isNanBenZhouYueHui = {};
      if (calendar.Day() == 1) story.BenMonthYueHuiCiShu = {};
      break;
    case RenWuType::BaiJvYi:
      FaBing();
      break;
    case RenWuType::WuCai:
      story.MeiRiHuoDeLingGan();
      break;
    case RenWuType::ShiYi:
      if (calendar.IsFirstDayOfWeek()) story.ShiYiFaSheng();
      break;
    case RenWuType::MeiQian:
      break;
  }
}

void AnnounceTakeoutDiscount() {
  if (WaiMaiManager::IsHalfPriceDay(GameData::ChangJing.Day())) PostToFeed(GameText(game_text::kTakeoutIsHalfPrice));
}

void RunGameContest() {
  const ChangJingData& calendar = GameData::ChangJing;
  if (!IsGameContestMonth()) return;
  // The two dates are tested separately, and only in a contest month: one opens the contest with a
  // feed notice, the other updates its end.
  if (calendar.Day() == HuoDongData::YouXiZhiZuoCanSaiDayMin) PostToFeed(HuoDongText(game_huo_dong::kGameContestOpens));
  if (calendar.Day() == HuoDongData::YouXiZhiZuoFaJiangDay) GameData::HuoDong.YouXiZhiZuoGengXinEnd();
}

void JudgeAnnualAwards() {
  // Both month and day must equal today's, so each award is judged on its own date. Awards that
  // share a date would all be judged, since the tests below are not exclusive.
  const auto is_due = [](const AnnualAward& award) {
    return GameData::ChangJing.Month() == award.month && GameData::ChangJing.Day() == award.day;
  };
  HuoDongData& awards = GameData::HuoDong;
  if (is_due(kNianDuManHuaJia)) awards.PanDuanNianDuManHuaJia();
  if (is_due(kNianDuYouXiXinXing)) awards.PanDuanNianDuYouXiXinXing();
  if (is_due(kNianDuYinYueXinXing)) awards.PanDuanNianDuYinYueXinXing();
}

}  // namespace

// DayChanged does not call this, so trends keep their values until a caller asks for new ones.
void hooks::DrawTrends() {
  XieZuoManager::SuiJiLiuXingTiCai();
  HuiHuaManager::SuiJiLiuXingZhuTi();
  YinYueManager::SuiJiLiuXingYinYueFengGeAndZhuTi();
  BianChengManager::SuiJiLiuXingYuanSu();
}

// Careers run before the awards are judged, so the judging sees the records as today's career
// update left them. The story step may return early for the game mode without stopping the steps
// after it.
void hooks::DayChanged(int days) {
  GameTextManager::GetInstance().BigTimeUpdate();
  RenewFood(days);
  RunCareers(days);
  RunStory();
  UpdateSeasonBuff();
  AnnounceTakeoutDiscount();
  RunGameContest();
  JudgeAnnualAwards();
}

}  // namespace oneroom
