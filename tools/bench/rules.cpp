/*
 * Measures the game's rules without a window: living through a long run, changing the day, and
 * saving and loading. One driver serves all three, and each begins its own run, so none depends on
 * what the one before left behind. Medians over several repeats keep a single slow one from
 * deciding a figure.
 */
#include <algorithm>
#include <array>

#include "bench/figures.h"
#include "bench/late_run.h"
#include "bench/measurements.h"
#include "core/clock/clock.h"
#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "platform/frame.h"
#include "playtest/driver.h"

namespace oneroom::bench {
namespace {

using playtest::Driver;
using playtest::Failure;

constexpr int kRepeats = 9;
constexpr int kDays = ChangJingData::LongModeDay;

struct Stint {
  PlayerZhuangTai state;
  int hours;
};
// The hours add up to 24, so a day begun at midnight ends at midnight.
constexpr std::array<Stint, 6> kDay{{{PlayerZhuangTai::XieZuoGongZuo, 4},
                                     {PlayerZhuangTai::PuTong, 2},
                                     {PlayerZhuangTai::HuiHuaGongZuo, 4},
                                     {PlayerZhuangTai::XueXi, 4},
                                     {PlayerZhuangTai::WanYouXi, 2},
                                     {PlayerZhuangTai::ShuiJiao, 8}}};

// Called outside the timed part, so that each repeat starts from the same state and the cost of a
// new run is not counted.
void BeginLongRun(Driver& game) {
  game.NewRun(GameModes::LongTime, RenWuType::ZhaiNan);
  GameData::ChangJing.money = 5e6f;
  GameData::ChangJing.minuteNum = 0;
}

// From the first midnight to the last, of someone who is looked after between stints.
void LiveAllDays() {
  for (int day = 1; day <= kDays; ++day) {
    // A run that ended early would leave less to do and give too good a figure.
    if (IsRunOver()) throw Failure("the run ended on day " + std::to_string(day));
    for (const auto [state, hours] : kDay) {
      // Filled before each stint, so that no need is left to run down over the days.
      for (const Need need : kAllNeeds) GameData::Player.SetNeed(need, 100);
      PassMinutesIn(state, hours * kMinutesPerHour);
    }
    RunFrame();
  }
}

// The least that a clock could do: six needs move and are kept in range, once a minute.
void RunBareLoop() {
  // Volatile, so that the compiler must carry out each load and store and cannot drop the loop.
  static std::array<volatile float, kAllNeeds.size()> needs;
  constexpr std::array kRates{-1.f / 6, -5.f / 36, -5.f / 18, -1.f / 43, -1.f / 3, -1.f / 24};
  for (int minute = 0; minute < kDays * kMinutesPerDay; ++minute) {
    for (std::size_t i = 0; i < needs.size(); ++i) {
      // Each day begins at 100. At -1/3 a minute a need is empty after 300 minutes, and the clamp
      // holds it at 0 until the next midnight.
      needs[i] = minute % kMinutesPerDay == 0 ? 100 : std::clamp(needs[i] + kRates[i], 0.f, 100.f);
    }
  }
}

void MeasureClock(Driver& game) {
  std::vector<double> times;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    BeginLongRun(game);
    times.push_back(TimeOf(LiveAllDays));
  }
  const double clock = Percentile(times, 50);
  const double bare = MedianTimeOf(kRepeats, RunBareLoop);
  Report("560 days of the clock", clock, "ms", 200);
  Detail("a bare loop over six needs", bare, "ms");
  // Both times grow on a slower machine, so the ratio depends less on it than the milliseconds do.
  Report("the clock against the bare loop", clock / bare, "x", 30);
}

// The median of a month's midnights, each with the frame that shows it, in the median of several runs.
double DayChangeTime(Driver& game, bool late) {
  std::vector<double> times;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    BeginLongRun(game);
    if (late) MakeRunLate();
    // Each repeat moves on by one day, so the median is taken over consecutive midnights of the
    // same run.
    times.push_back(MedianTimeOf(kDaysPerMonth, [] {
      GameData::ChangJing.SetDayNum(GameData::ChangJing.DayNum() + 1);
      RunFrame();
    }));
  }
  return Percentile(times, 50);
}

void MeasureDayChange(Driver& game) {
  const double early = DayChangeTime(game, /*late=*/false);
  const double late = DayChangeTime(game, /*late=*/true);
  // Milliseconds times 1000 are microseconds: 0.05 is printed as 50.
  Detail("a day change in a new run", early * 1000, "us");
  Detail("a day change in a late run", late * 1000, "us");
  Report("a late day change against a new run's", late / early, "x", 3);
}

void MeasureSaving(Driver& game) {
  BeginLongRun(game);
  MakeRunLate();
  const auto load = [] {
    // A refused save would return early and pass for a quick load.
    if (!GameData::LoadAll()) throw Failure("the late save was refused");
  };
  // Saving comes first, as it writes the file that each load then reads.
  Report("saving a late run", MedianTimeOf(kRepeats, [&] { game.Save(); }), "ms", 20);
  Report("loading a late run", MedianTimeOf(kRepeats, load), "ms", 20);
}

}  // namespace

void MeasureRules(const std::filesystem::path& data_folder) {
  // Declared before the driver that uses it, and so destroyed after it.
  playtest::Hand hand;
  Driver game(data_folder, /*seed=*/1, hand);
  MeasureClock(game);
  MeasureDayChange(game);
  MeasureSaving(game);
}

}  // namespace oneroom::bench
