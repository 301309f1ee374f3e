/*
 * Runs a bot turn by turn until its caller, the end of the run or a failure stops it. Play loops
 * over TakeTurn, which offers the turn to habits in order of urgency; the bot's taps change the
 * game's records, and the next turn reads those afresh. Progress is measured by the game clock,
 * which is how a bot that taps without effect is noticed.
 */
#include "playtest/bots/play.h"

#include <algorithm>

#include "app/scenes.h"
#include "core/game_over/game_over.h"
#include "core/records/statistics_data.h"
#include "core/settings/settings_data.h"
#include "playtest/bots/habits.h"
#include "playtest/bots/printing.h"

namespace oneroom::playtest {
namespace {

// Turns that leave the clock where it was, in a row; one that moves it sets the count back to 0.
constexpr int kMostTurnsInOneMinute = 200;

using Habit = bool (*)(Bot&);

// The most pressing first. A turn goes to the first habit that finds something to do.
constexpr Habit kUpkeep[] = {AnswerMessages, SeeDoctor, Shop, Eat, Sleep, KeepFit, GoOut, Treat};
constexpr Habit kLivelihood[] = {Print, TakeGoodCommission, WorkToDeadline,    EnterContests, Travel,
                                 Study, PlyTrade,           TakeAnyCommission, Practise};
constexpr Habit kRetirement[] = {WorkToDeadline, Travel};

// The control is a toggle, so it is tapped only while the setting is off; a second tap would undo
// the first.
void SkipAnimations(Bot& bot) {
  if (SettingsData::isTiaoGuoDongHua) return;
  bot.Tap({"SheZhiButton", "TiaoGuoDongHuaToggle"});
  bot.CloseScreens();
}

// Counting the printed copies that have yet to sell.
bool HasEarnedEnough(const Plan& plan) {
  float income = GameData::TongJi.ZongShouRu;
  for (const Printable& book : Printables()) income += static_cast<float>(book.work->KuCunNum) * book.price;
  return income >= plan.enough_income;
}

// any_of stops at the first habit that returns true, so no later habit acts in the same turn.
// Upkeep goes on after retirement.
void TakeTurn(Bot& bot) {
  const auto acts = [&](Habit habit) { return habit(bot); };
  const bool retired = HasEarnedEnough(bot.plan);
  if (std::ranges::any_of(kUpkeep, acts)) return;
  if (retired ? std::ranges::any_of(kRetirement, acts) : std::ranges::any_of(kLivelihood, acts)) return;
  PlayGames(bot);
}

// The day is included so that the same minute on two different days does not look like a
// standstill.
int MinuteOfRun() { return GameData::ChangJing.DayNum() * kMinutesPerDay + GameData::ChangJing.MinuteNum(); }

}  // namespace

Tally Play(Driver& game, const Plan& plan, const std::function<bool()>& go_on) {
  if (!InGameScene()) throw Failure("no run is being played");
  Bot bot(game, plan);
  try {
    for (int turns_this_minute = 0; turns_this_minute < kMostTurnsInOneMinute;) {
      bot.CloseScreens();
      if (go_on && !go_on()) return bot.tally;
      const int began = MinuteOfRun();
      SkipAnimations(bot);
      TakeTurn(bot);
      turns_this_minute = MinuteOfRun() == began ? turns_this_minute + 1 : 0;
    }
  } catch (const Bot::RunEnded&) {
    // Report looks for this scene to decide whether to read the endings.
    game.WaitForScene(kEndScene);
    return bot.tally;
  } catch (const Failure& failure) {
    throw Failure("day " + std::to_string(GameData::ChangJing.DayNum()) + ": " + failure.what());
  }
  throw Failure("the bot is stuck on day " + std::to_string(GameData::ChangJing.DayNum()));
}

Tally PlayUntil(Driver& game, const Plan& plan, int day) {
  return Play(game, plan, [day] { return GameData::ChangJing.DayNum() < day; });
}

}  // namespace oneroom::playtest
