/*
 * Moves the clock in steps of one minute, so that the rules behind hooks::MinutePassed see each of
 * them. Midnight leads on to SetDayNum, which announces the new day and ends the run when the
 * mode's days are used up.
 */
#include "core/clock/clock.h"

#include <utility>

#include "core/apartment/buff_bar.h"
#include "core/apartment/status_display.h"
#include "core/game_over/game_over.h"
#include "core/hooks.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/settings/settings_data.h"

namespace oneroom {
namespace {

void ShowTimePassed() {
  GameTextManager& status = GameTextManager::GetInstance();
  status.SmallTimeUpdate();
  status.ZuoShangUpdate();
  status.TiShengShuXingUpdate();
  status.DianFeiUpdate();
  status.ShuiFeiUpdate();
  BuffController::GetInstance().UpdateTouXiang();
}

}  // namespace

// A minute's rules may call this again, so the count is fixed before the first of them runs.
void ChangJingData::SetMinuteNum(int value) {
  // The value may run past midnight: from 1430, a value of 1450 takes 20 steps and ends at minute
  // 10 of the next day. A value not above the present minute takes none.
  for (int left = value - minuteNum; left > 0; --left) {
    if (++minuteNum == kMinutesPerDay) {
      minuteNum = 0;
      SetDayNum(dayNum + 1);
    }
    hooks::MinutePassed();
  }
  if (InGameScene()) ShowTimePassed();
}

void ChangJingData::SetDayNum(int value) {
  const int days = value - dayNum;
  // Has to come before dayNum moves, since it measures the step from the old day.
  if (Day() + days > kDaysPerMonth) hooks::DrawTrends();
  dayNum = value;
  if (days > 0 && InGameScene() && !IsRunOver()) hooks::DayChanged(days);
  // The last day of the mode is still played; the run ends on the day after it.
  if (dayNum > DaysOf(GameData::ThisGameMode)) EndRun(EndTextType::ShiJianDaoLe);
}

std::string ChangJingData::GetTimeString(int day) { return DateText(day, SettingsData::Language != 0); }

void PassMinutes(int minutes) { GameData::ChangJing.SetMinuteNum(GameData::ChangJing.MinuteNum() + minutes); }

void PassMinutesIn(PlayerZhuangTai state, int minutes) {
  // The old state is kept in this call, so nested calls put their states back in turn.
  const PlayerZhuangTai before = std::exchange(GameData::Player.DangQianZhuangTai, state);
  PassMinutes(minutes);
  GameData::Player.DangQianZhuangTai = before;
}

}  // namespace oneroom
