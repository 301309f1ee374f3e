/*
 * Reads a script line by line and carries out its commands on the Driver. RunScript makes a block
 * of one line, or of the lines between "repeat" and "end", and RunBlock runs it for the given
 * number of rounds. "until" is handled there, because it can end the block; other commands go to
 * RunCommand, which takes words off the front of the line and treats the rest as one argument. The
 * notes last for the whole script, so a text noted in one block can be compared in a later one.
 */
#include "playtest/script.h"

#include <algorithm>
#include <array>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/records/activities_data.h"
#include "core/records/enums.h"
#include "core/records/game_data.h"
#include "platform/numbers.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "playtest/bots/play.h"
#include "playtest/bots/report.h"
#include "playtest/monkey.h"
#include "playtest/search.h"

namespace oneroom::playtest {
namespace {

// In the order of GameModes and RenWuType.
constexpr std::array<std::string_view, 6> kModes = {"PuTong", "LongTime", "JiQiRen", "KunNan", "Test", "FuJia"};
constexpr std::array<std::string_view, 6> kCharacters = {"ZhaiNan", "ShenLv", "BaiJvYi", "MeiQian", "WuCai", "ShiYi"};
constexpr int kMostInOneCommand = 100'000'000;

// Shortens the caller's line: "type Name two words" gives "type" and leaves "Name two words". On
// the last word there is no space to skip, and the min keeps the removal within the line.
std::string_view TakeWord(std::string_view& line) {
  const std::string_view word = line.substr(0, line.find(' '));
  line.remove_prefix(std::min(line.size(), word.size() + 1));
  return word;
}

template <class Enum>
Enum Named(const std::array<std::string_view, 6>& names, std::string_view word) {
  const auto* found = std::ranges::find(names, word);
  if (found == names.end()) throw Failure("unknown name \"" + std::string(word) + "\"");
  // The position in the table is the value of the enum, so "JiQiRen", at index 2, becomes the mode
  // with value 2. Reordering either side alone would silently choose another mode or character.
  return static_cast<Enum>(found - names.begin());
}

template <class Number>
Number Amount(std::optional<Number> number) {
  // A word that did not parse arrives here empty and fails like a negative number or one above the
  // limit.
  if (!number || *number < 0 || *number > kMostInOneCommand) throw Failure("expected a number of 0 or more");
  return *number;
}

// "1600x900"
Resolution SizeIn(std::string_view word) {
  const std::vector<std::string> sides = Split(word, 'x');
  const Resolution size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
  // Sides that do not parse have become 0, so this one test refuses "1600", "1600x" and "0x900"
  // alike.
  if (sides.size() != 2 || size.width <= 0 || size.height <= 0) throw Failure("expected a size as 1600x900");
  return size;
}

// What elements read when they were noted, by name.
using Notes = std::map<std::string, std::string, std::less<>>;

void ExpectUnchanged(const Driver& game, const Notes& notes, std::string_view name) {
  const auto noted = notes.find(name);
  if (noted == notes.end()) throw Failure("it has not been noted");
  const std::string now = game.TextOf(name);
  if (now != noted->second) throw Failure("it read \"" + noted->second + "\" and now reads \"" + now + "\"");
}

// Overrules this month's draw, so that a script knows which theme it has to unlock.
void SetContestThemes(int id) {
  HuoDongData& record = GameData::HuoDong;
  for (Contest* contest : {&record.DuanPianXiaoShuoBiSai, &record.ChaHuaBiSai, &record.YinYueBiSai}) {
    if (!Contains(contest->themes, id)) throw Failure("not a theme of every monthly contest");
    contest->BenYueZhuTi = id;
  }
}

void RunCommand(Driver& game, std::string_view line, Notes& notes, std::ostream& out) {
  const std::string_view command = TakeWord(line);
  if (command == "new") {
    const auto mode = Named<GameModes>(kModes, TakeWord(line));
    game.NewRun(mode, Named<RenWuType>(kCharacters, line));
  } else if (command == "continue") {
    game.ContinueRun(Named<GameModes>(kModes, line));
  } else if (command == "tap") {
    game.Tap(line);
  } else if (command == "type") {
    const std::string_view name = TakeWord(line);
    game.Type(name, line);
  } else if (command == "hover") {
    game.Hover(line);
  } else if (command == "right-click") {
    game.RightClick();
  } else if (command == "resize") {
    game.Resize(SizeIn(line));
  } else if (command == "quit") {
    game.Quit();
  } else if (command == "wait") {
    game.Wait(Amount(ParseFloat(line)));
  } else if (command == "finish") {
    game.WaitForAction();
  } else if (command == "minutes") {
    game.AddMinutes(Amount(ParseInt(line)));
  } else if (command == "theme") {
    SetContestThemes(Amount(ParseInt(line)));
  } else if (command == "save") {
    game.Save();
  } else if (command == "show") {
    out << DescribeScene() << std::flush;
  } else if (command == "expect") {
    const std::string_view name = TakeWord(line);
    game.Expect(name, line);
  } else if (command == "note") {
    // Noting a name again replaces its earlier text.
    notes[std::string(line)] = game.TextOf(line);
  } else if (command == "unchanged") {
    ExpectUnchanged(game, notes, line);
  } else if (command == "absent") {
    // Find is called only once the element is known to be in sight, to put its path in the
    // message.
    if (game.InSight(line)) throw Failure(PathOf(game.Find(line)) + " is in sight");
  } else if (command == "where") {
    out << game.hand().PlaceOf(game.Find(line)) << '\n';
  } else if (command == "shot") {
    game.hand().Shot(line);
  } else if (command == "play") {
    const Plan plan = FindPlan(TakeWord(line));
    // A number after the plan's name selects PlayUntil; without one, Play is used.
    const Tally tally = line.empty() ? Play(game, plan) : PlayUntil(game, plan, Amount(ParseInt(line)));
    out << Report(game, tally) << std::endl;
  } else if (command == "monkey") {
    RunMonkey(game, Amount(ParseInt(line)));
  } else {
    throw Failure("unknown command");
  }
}

struct Line {
  int number = 0;
  std::string text;
};

// Moves on to the next line that holds a command.
bool ReadLine(std::istream& script, Line& line) {
  while (std::getline(script, line.text)) {
    // Blank lines and remarks are counted too, so the number in a failure is the line's place in
    // the script.
    ++line.number;
    if (line.text.ends_with('\r')) line.text.pop_back();
    // For a line of nothing but spaces the search gives npos, and erasing up to there empties it,
    // so it is skipped like a blank one.
    line.text.erase(0, line.text.find_first_not_of(' '));
    if (!line.text.empty() && !line.text.starts_with('#')) return true;
  }
  return false;
}

// "NAME TEXT" holds if that element contains the text, and "NAME" alone if a finger can reach one of that name.
bool Holds(const Driver& game, std::string_view condition) {
  const std::string_view name = TakeWord(condition);
  // With a text the element need only be in sight, not reachable. InSight comes first because
  // TextOf throws if the element is not there, and a condition that does not hold yet must not end
  // the script.
  if (!condition.empty()) return game.InSight(name) && game.TextOf(name).find(condition) != std::string::npos;
  return std::ranges::any_of(FindInSight(name), [](const ui::Element* element) { return ui::Reachable(*element); });
}

[[noreturn]] void FailAt(const Line& line, const std::string& why) {
  throw Failure("line " + std::to_string(line.number) + ", " + line.text + ": " + why);
}

// A block that has an "until" ends there as soon as its condition holds, and fails if it never does.
void RunBlock(Driver& game, const std::vector<Line>& block, int times, Notes& notes, std::ostream& out) {
  const Line* unmet = nullptr;
  for (int round = 0; round < times; ++round) {
    for (const Line& line : block) {
      // TakeWord shortens only the view, so line.text stays whole for RunCommand and for the
      // message of a failure.
      if (std::string_view rest = line.text; TakeWord(rest) == "until") {
        // Leaves the block at once, with the lines below it and the remaining rounds. For "repeat
        // 3" with a tap and then an "until", the condition is tested after each tap, and the
        // script fails if it is still false after the third.
        if (Holds(game, rest)) return;
        unmet = &line;
        continue;
      }
      // Checked outside the try, so that this failure does not get the line number twice.
      // Conditions of "until" are tested before it.
      if (ActiveScene() == nullptr) FailAt(line, "the game has quit");
      try {
        RunCommand(game, line.text, notes, out);
      } catch (const std::exception& error) {
        FailAt(line, error.what());
      }
    }
  }
  if (unmet != nullptr) FailAt(*unmet, "it never came true");
}

}  // namespace

void RunScript(Driver& game, std::istream& script, std::ostream& out) {
  Notes notes;
  for (Line line; ReadLine(script, line);) {
    // A line outside a "repeat" is a block of one that runs once, so an "until" there must hold
    // right away.
    std::vector<Line> block = {line};
    int times = 1;
    if (std::string_view rest = line.text; TakeWord(rest) == "repeat") {
      times = Amount(ParseInt(rest));
      // The "repeat" line itself is taken out, and the lines up to the first "end" or the end of
      // the script go in. Blocks do not nest: a "repeat" inside one reaches RunCommand and fails
      // as an unknown command.
      block.clear();
      while (ReadLine(script, line) && line.text != "end") block.push_back(line);
    }
    RunBlock(game, block, times, notes, out);
  }
}

}  // namespace oneroom::playtest
