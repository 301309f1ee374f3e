/*
 * Lets a monkey play new runs and late saves in turn until its inputs are used up, and checks the
 * records after every step. CheckMonkey shares out the inputs and sets up each run; PlayRun gives
 * them and returns how many it used. MeasureDepth is taken around each step, and its rises are
 * summed in the figures of the trial.
 */
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/settings/settings_data.h"
#include "faults/checks.h"
#include "playtest/monkey.h"

namespace oneroom::faults {
namespace {

constexpr int kMostInputsInRun = 10000;
constexpr int kFewestRuns = 4;
constexpr int kInputsAfterRun = 60;  // for the end screen and the menus
constexpr int kInputsBetweenCare = 5;
constexpr float kLeastNeed = 50;
constexpr float kPocketMoney = 50000;
constexpr float kTalent = 20000;

// Figures of a run that show how deep the monkey gets into the game. What counts is how much each has risen.
using Depth = std::vector<std::pair<std::string_view, int>>;

// PlayRun compares two results entry by entry, so the entries must come in the same order each
// time.
Depth MeasureDepth() {
  const PlayerData& player = GameData::Player;
  int studied = 0;
  // Each course is rounded down to whole hours by itself: 90 and 50 minutes count as 1 hour, not
  // 2.
  for (const auto& [id, course] : player.KeChengXueXiDic) studied += course->YiXueXiTimeMin / kMinutesPerHour;
  int answered = 0;
  for (const auto& [id, contact] : GameData::ShiJian.LianXiRenDic) answered += contact.isLastHuiFu ? 1 : 0;
  const auto count = [](const auto&... lists) { return static_cast<int>((lists.size() + ...)); };
  return {
      {"days lived", GameData::ChangJing.DayNum()},
      {"days travelled", GameData::TongJi.LvYouZongDays()},
      {"meals eaten", GameData::TongJi.ZhengCanCiShu},
      {"hours studied", studied},
      {"replies sent", answered},
      {"works begun: writing", count(player.XieZuoWorkList)},
      {"works begun: painting", count(player.HuiHuaWorkList)},
      {"works begun: music", count(player.YinYueWorkList)},
      {"works begun: games", count(player.BianChengWorkList)},
      {"works released", count(player.XieZuoChuangZuoLiShiList, player.HuiHuaChuangZuoLiShiList,
                               player.YinYueChuangZuoLiShiList, player.BianChengChuangZuoLiShiList)},
      {"copies printed", player.GetZongKuCun()},
  };
}

// Left to itself, a monkey starves within days.
void CareFor(PlayerData& player) {
  // Values are only ever raised to the floor: a need of 30 becomes 50, one of 80 stays. The
  // talents and the money below work the same way.
  for (const Need need : kAllNeeds) player.SetNeed(need, std::max(player.NeedValue(need), kLeastNeed));
  for (const Attribute attribute : kAllAttributes) player.Bonus(attribute) = std::max(player.Bonus(attribute), kTalent);
  GameData::ChangJing.money = std::max(GameData::ChangJing.money, kPocketMoney);
}

// Returns the inputs given: fewer than allowed if the run came to an end.
int PlayRun(Trial& trial, int allowed, bool cared_for) {
  playtest::Monkey monkey(trial.game());
  Depth before = MeasureDepth();
  int given = 0;
  // The inputs outside a run are added up over the whole call and do not start again at 0 when the
  // monkey gets back into a run.
  for (int outside = 0; given < allowed && outside < kInputsAfterRun; ++given) {
    // Taken before the step, so the input that ends a run still counts as one in the run.
    const bool in_run = InGameScene() && !IsRunOver();
    if (in_run && cared_for && given % kInputsBetweenCare == 0) CareFor(GameData::Player);
    monkey.Step();
    playtest::RequireSoundRecords();
    ++trial.figures["inputs"];
    const Depth after = MeasureDepth();
    if (in_run) {
      ++trial.figures[SettingsData::isTiaoGuoDongHua ? "inputs in a run, skipping" : "inputs in a run, animated"];
      // Only rises count. If the monkey starts a new run and the days fall from 12 to 1, that adds
      // 0 and takes nothing away.
      for (std::size_t i = 0; i < after.size(); ++i) {
        trial.figures[std::string(after[i].first)] += std::max(after[i].second - before[i].second, 0);
      }
    } else {
      ++outside;
    }
    before = after;
  }
  return given;
}

}  // namespace

void CheckMonkey(Trial& trial, int inputs) {
  const std::vector<Start> starts = AllStarts();
  // At least four runs share the inputs: 100 give 25 each, and 60000 are held to 10000 each. Below
  // 4 the division gives 0, which is raised to 1 so that each run uses up something.
  const int per_run = std::clamp(inputs / kFewestRuns, 1, kMostInputsInRun);
  for (int run = 0; inputs > 0; ++run) {
    SettingsData::isTiaoGuoDongHua = trial.OneIn(2);
    if (run % 2 == 0) {
      // Seeds and runs both move along the list of starts, so neighbouring seeds begin with
      // different ones, and a long trial wraps around.
      const auto [mode, character] = starts[static_cast<std::size_t>(trial.seed() + run / 2) % starts.size()];
      trial.game().NewRun(mode, character);
      ++trial.figures["new runs"];
    } else {
      trial.game().ContinueRun(trial.PlaceLateSave());
      ++trial.figures["late saves"];
    }
    inputs -= PlayRun(trial, std::min(inputs, per_run), trial.OneIn(2));
  }
}

}  // namespace oneroom::faults
