#include "playtest/script.h"

#include <algorithm>
#include <array>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "playtest/monkey.h"
#include "playtest/search.h"

namespace oneroom::playtest {
namespace {

// In the order of GameModes and RenWuType.
constexpr std::array<std::string_view, 6> kModes = {"PuTong", "LongTime", "JiQiRen", "KunNan", "Test", "FuJia"};
constexpr std::array<std::string_view, 6> kCharacters = {"ZhaiNan", "ShenLv", "BaiJvYi", "MeiQian", "WuCai", "ShiYi"};
constexpr int kMostInOneCommand = 100'000'000;

std::string_view TakeWord(std::string_view& line) {
  const std::string_view word = line.substr(0, line.find(' '));
  line.remove_prefix(std::min(line.size(), word.size() + 1));
  return word;
}

template <class Enum>
Enum Named(const std::array<std::string_view, 6>& names, std::string_view word) {
  const auto* found = std::ranges::find(names, word);
  if (found == names.end()) throw Failure("unknown name \"" + std::string(word) + "\"");
  return static_cast<Enum>(found - names.begin());
}

template <class Number>
Number Amount(std::optional<Number> number) {
  if (!number || *number < 0 || *number > kMostInOneCommand) throw Failure("expected a number of 0 or more");
  return *number;
}

// What elements read when they were noted, by name.
using Notes = std::map<std::string, std::string, std::less<>>;

void ExpectUnchanged(const Driver& game, const Notes& notes, std::string_view name) {
  const auto noted = notes.find(name);
  if (noted == notes.end()) throw Failure("it has not been noted");
  const std::string now = game.TextOf(name);
  if (now != noted->second) throw Failure("it read \"" + noted->second + "\" and now reads \"" + now + "\"");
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
  } else if (command == "wait") {
    game.Wait(Amount(ParseFloat(line)));
  } else if (command == "finish") {
    game.WaitForAction();
  } else if (command == "minutes") {
    game.AddMinutes(Amount(ParseInt(line)));
  } else if (command == "save") {
    game.Save();
  } else if (command == "show") {
    out << DescribeScene() << std::flush;
  } else if (command == "expect") {
    const std::string_view name = TakeWord(line);
    game.Expect(name, line);
  } else if (command == "note") {
    notes[std::string(line)] = game.TextOf(line);
  } else if (command == "unchanged") {
    ExpectUnchanged(game, notes, line);
  } else if (command == "absent") {
    if (game.InSight(line)) throw Failure(PathOf(game.Find(line)) + " is in sight");
  } else if (command == "shot") {
    game.hand().Shot(line);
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
    ++line.number;
    if (line.text.ends_with('\r')) line.text.pop_back();
    line.text.erase(0, line.text.find_first_not_of(' '));
    if (!line.text.empty() && !line.text.starts_with('#')) return true;
  }
  return false;
}

// The line itself; or for "repeat N", the lines up to "end", N times over.
std::vector<Line> ReadCommands(std::istream& script, Line& line) {
  std::string_view rest = line.text;
  if (TakeWord(rest) != "repeat") return {line};
  const int times = Amount(ParseInt(rest));
  std::vector<Line> block;
  while (ReadLine(script, line) && line.text != "end") block.push_back(line);
  std::vector<Line> commands;
  for (int round = 0; round < times; ++round) commands.insert(commands.end(), block.begin(), block.end());
  return commands;
}

}  // namespace

void RunScript(Driver& game, std::istream& script, std::ostream& out) {
  Notes notes;
  for (Line line; ReadLine(script, line);) {
    for (const auto& [number, text] : ReadCommands(script, line)) {
      try {
        RunCommand(game, text, notes, out);
      } catch (const std::exception& error) {
        throw Failure("line " + std::to_string(number) + ", " + text + ": " + error.what());
      }
    }
  }
}

}  // namespace oneroom::playtest
