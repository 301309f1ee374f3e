#include "events/outings.h"

#include <optional>
#include <string>

#include "core/actions/action_driver.h"
#include "core/apartment/status_display.h"
#include "core/clock/buffs.h"
#include "core/panels/prompt.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/story_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "events/suitors.h"
#include "events/surgery.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr float kDateStamina = -50, kDateCleanliness = -30, kDateSatiety = 80;

ShiJianData& story = GameData::ShiJian;

bool HourWithin(int first, int last) {
  return GameData::ChangJing.Hour() >= first && GameData::ChangJing.Hour() <= last;
}

bool IsWeekend() {
  const int weekday = GameData::ChangJing.Day() % kDaysPerWeek;
  return weekday == 6 || weekday == 0;
}

void EndVisit() {
  story.isJinTianKanWang = true;
  RaiseSurgeryChance(ShiJianData::DanCiKanWangZengJiaChengGongLv);
}

// Illness only changes the excuse; it keeps her from no date.
std::optional<std::string> WhyNoDate(std::size_t suitor) {
  if (story.BenMonthYueHuiCiShu[suitor] >= ShiJianData::MonthYueHuiMaxCiShu) {
    if (IsIll()) return GameText(game_text::kTooIllToDate);
    return Fill(GameText(game_text::kNoMoreDatesThisMonth), {{"[n]", ShiJianData::MonthYueHuiMaxCiShu}});
  }
  if (story.isNanBenZhouYueHui[suitor]) return GameText(game_text::kDatedThisWeek);
  if (!IsWeekend() || !HourWithin(ShiJianData::YueHuiTimeMin, ShiJianData::YueHuiTimeMax))
    return GameText(game_text::kNotDatingHours);
  return std::nullopt;
}

void EndDate(std::size_t suitor) {
  GameData::Player.AddToNeed(Need::TiLi, kDateStamina);
  GameData::Player.AddToNeed(Need::QingJie, kDateCleanliness);
  GameData::Player.AddToNeed(Need::BaoShi, kDateSatiety);
  GameTextManager::GetInstance().ZuoShangUpdate();
  if (story.ZongYueHuiCiShu[suitor] == 1) WriteAfterFirstDate(suitor);
}

}  // namespace

void KanWangMuQin() {
  if (story.isJinTianKanWang) {
    ShowNotice(GameText(game_text::kVisitedToday));
  } else if (!HourWithin(ShiJianData::KanWangMinHour, ShiJianData::KanWangMaxHour)) {
    ShowNotice(GameText(game_text::kNotVisitingHours));
  } else {
    XingDongController::GetInstance().Perform({.state = PlayerZhuangTai::KanWangMuQin,
                                               .animation = DongHuaType::KanWangMuQin,
                                               .minutes = ShiJianData::DanCiKanWangHour * kMinutesPerHour,
                                               .pace = kLeisurePace,
                                               .on_end = EndVisit});
  }
}

void YueHui(std::size_t suitor) {
  if (const auto refusal = WhyNoDate(suitor)) {
    ShowNotice(*refusal);
    return;
  }
  ++story.ZongYueHuiCiShu[suitor];
  ++story.BenMonthYueHuiCiShu[suitor];
  story.isNanBenZhouYueHui[suitor] = true;
  XingDongController::GetInstance().Perform({.state = PlayerZhuangTai::YueHui,
                                             .animation = DongHuaType::YueHui,
                                             .minutes = ShiJianData::YueHuiTimeHour * kMinutesPerHour,
                                             .pace = kLeisurePace,
                                             .on_end = [suitor] { EndDate(suitor); }});
}

}  // namespace oneroom
