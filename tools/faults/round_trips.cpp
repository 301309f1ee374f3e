/*
 * Plays one whole game with a bot and checks along the way that saving, continuing and saving
 * again gives the same text. The trial's seed picks the start and the plan from a fixed table, and
 * the trial's own random draws pick the turns to check, so a fault can be met again with the same
 * arguments. At intervals the same callback also copies the current save into the folder of late
 * saves, from which Trial::PlaceLateSave draws in other checks. Counts of what was done go into
 * the trial's figures.
 */
#include <algorithm>
#include <array>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "faults/checks.h"
#include "playtest/bots/play.h"

namespace oneroom::faults {
namespace {

struct Game {
  Start start;
  std::string_view plan;
};

// Between them: every mode, career and story.
constexpr std::array<Game, 8> kGames{{
    {{GameModes::PuTong, RenWuType::ZhaiNan}, "cartoonist+devoted"},
    {{GameModes::PuTong, RenWuType::ShenLv}, "studio+courting"},
    {{GameModes::PuTong, RenWuType::BaiJvYi}, "composer"},
    {{GameModes::JiQiRen, RenWuType::ShenLv}, "only-art-books+contests"},
    {{GameModes::FuJia, RenWuType::WuCai}, "choosy"},
    {{GameModes::KunNan, RenWuType::ZhaiNan}, "painter"},
    {{GameModes::Test, RenWuType::ZhaiNan}, "musician+traveller"},
    {{GameModes::LongTime, RenWuType::ShenLv}, "writer+contests"},
}};

constexpr int kDaysBetweenLateSaves = 13;  // so that they fall on all days of the week and the month
constexpr std::size_t kContext = 60;

std::string Saved(playtest::Driver& game) {
  game.Save();
  return Contents(GameData::SavePath(GameData::ThisGameMode));
}

// The saves are compared as raw text, so a list that comes back in another order is a difference
// too, even if it holds the same items.
void ExpectSameAfterContinuing(playtest::Driver& game) {
  const std::string before = Saved(game);
  game.ContinueRun(GameData::ThisGameMode);
  const std::string after = Saved(game);
  if (after == before) return;
  // The mismatch stops at the end of the shorter text at the latest, so `from` lies within both
  // and neither substr can throw. A difference at 200 shows characters 140 to 259 of both; one at
  // 20 shows from the start.
  const auto same = static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
  const std::size_t from = same - std::min(same, kContext);
  throw playtest::Failure("continuing changed\n  " + before.substr(from, 2 * kContext) + "\nto\n  " +
                          after.substr(from, 2 * kContext));
}

}  // namespace

void CheckRoundTrips(Trial& trial, int one_in) {
  // Seeds go round the table: seed 10 takes entry 2, the composer.
  const auto& game_of_seed = kGames[static_cast<std::size_t>(trial.seed()) % kGames.size()];
  const Start& start = game_of_seed.start;
  playtest::Driver& game = trial.game();
  game.NewRun(start.mode, start.character);
  int next_late_save = kDaysBetweenLateSaves;
  playtest::Play(game, playtest::FindPlan(game_of_seed.plan), [&] {
    // Draw gives numbers from 0 up to but not including its argument, so a `one_in` of 1 checks on
    // every turn.
    if (trial.OneIn(one_in)) {
      ExpectSameAfterContinuing(game);
      ++trial.figures["round trips"];
    }
    // A bot can sleep past the due day, so the test is for that day or later. A save made on day
    // 14 for the mark of 13 still leaves the next mark at 26.
    if (const int day = GameData::ChangJing.DayNum(); day >= next_late_save) {
      const std::string name = std::to_string(trial.seed()) + "-" + std::to_string(day) + "-";
      // The mode's file name has to come last, as in "3-14-" and then that name, because
      // PlaceLateSave tells the mode by it.
      Overwrite(trial.late_saves() / (name + GameData::SavePath(start.mode).filename().string()), Saved(game));
      next_late_save += kDaysBetweenLateSaves;
      ++trial.figures["late saves"];
    }
    ++trial.figures["turns"];
    return true;
  });
  ++trial.figures["games"];
  // The day in progress is not counted: a game that ends on day 31 adds 30.
  trial.figures["days"] += GameData::ChangJing.DayNum() - 1;
}

}  // namespace oneroom::faults
