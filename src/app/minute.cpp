/*
 * Does the work of one passing game minute. MinutePassed first handles the queue of story events,
 * then what the calendar sets for this exact time, then the light in the room, then the minute's
 * effect on the player, and last the effects of travel. The helpers above it decide by date and
 * game mode whether a calendar event applies.
 */
#include "core/apartment/seasons.h"
#include "core/apartment/status_display.h"
#include "core/clock/clock.h"
#include "core/feed/feed.h"
#include "core/hooks.h"
#include "core/records/activities_data.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/story_data.h"
#include "core/settings/settings_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "services/contests/monthly_contest.h"
#include "services/lottery/lottery.h"
#include "services/travel/travel_screen.h"

namespace oneroom {
namespace {

// Gives the minute of the day, so At(18, 30) is 18 * 60 + 30 = 1110. It is constexpr because the
// results serve as case labels.
constexpr int At(int hour, int minute) { return hour * kMinutesPerHour + minute; }

constexpr int kBillReminderDay = 21;

void CloseContests() {
  kShortStoryContest.GengXin28();
  kIllustrationContest.GengXin28();
  kMusicContest.GengXin28();
}

void OpenContests() {
  kShortStoryContest.GengXin1();
  kIllustrationContest.GengXin1();
  GameData::HuoDong.YouXiZhiZuoBiSaiGengXin1();
  kMusicContest.GengXin1();
}

void AnnounceRent() {
  // Rent rises in LongTime and KunNan only, and the lottery below is drawn in PuTong and Test
  // only, so no mode has both.
  if (GameData::ThisGameMode != GameModes::LongTime && GameData::ThisGameMode != GameModes::KunNan) return;
  PostToFeed(GameText(game_text::kRentHasRisen));
  GameTextManager::GetInstance().FangZuUpdate();
}

void DrawLottery() {
  if (GameData::ThisGameMode != GameModes::PuTong && GameData::ThisGameMode != GameModes::Test) return;
  lottery::KaiJiang();
}

// What happens at a set time of a set day.
void KeepCalendar() {
  ChangJingData& calendar = GameData::ChangJing;
  // The match is on the exact minute. A caller that moves the clock several minutes must still
  // call MinutePassed for each of them, or the events set for the skipped minutes do not happen.
  switch (calendar.MinuteNum()) {
    case At(0, 0):
      // Contests close at 0:00 on the last day of the month, not at its end, and open again at
      // 0:00 on the 1st. The living costs are taken at 23:00 on that same last day.
      if (calendar.Day() == kDaysPerMonth) CloseContests();
      if (calendar.Day() == 1) OpenContests();
      if (calendar.Day() == 1) AnnounceRent();
      if (calendar.IsFirstDayOfWeek()) GameData::HuoDong.SuiJiLvYouDaZheList();
      break;
    case At(12, 0):
      if (calendar.Day() == kBillReminderDay) PostToFeed(GameText(game_text::kBillsAreDue));
      break;
    case At(14, 1):
      GameData::ShiJian.XiaoShiJianFaSheng();
      break;
    case At(18, 30):
      if (calendar.IsLastDayOfWeek()) DrawLottery();
      break;
    case At(23, 0):
      if (calendar.Day() == kDaysPerMonth) calendar.KouChuZongShengHuoFei(1);
      break;
    case At(23, 30):
      if (calendar.IsLastDayOfWeek()) GameData::Player.ShouQuChuBanCangKuZuJin();
      break;
    default:
      break;
  }
}

// An action whose animation is skipped sets the view once, at its end.
void TurnDayAndNight() {
  const PlayerZhuangTai state = GameData::Player.DangQianZhuangTai;
  // The view follows the clock each minute when animations are on. With animations skipped it does
  // so only in the LvYou and TimeTiaoYue states.
  if (!SettingsData::isTiaoGuoDongHua || state == PlayerZhuangTai::LvYou || state == PlayerZhuangTai::TimeTiaoYue) {
    SiJiBianHuanController::GetInstance().SiJiBianHuanMin();
  }
}

}  // namespace

void hooks::MinutePassed() {
  GameData::ShiJian.ShiJianFaShengXuLie();

  KeepCalendar();
  TurnDayAndNight();
  LiveOneMinute();

  // Find may give null, in which case there are no travel effects to apply and the step is passed
  // over.
  if (const auto* travel = LvYouController::Find()) travel->combinations.LvYouXiaoGuoShengXiao();
}

}  // namespace oneroom
