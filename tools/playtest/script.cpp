#include "playtest/script.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <string>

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

void RunCommand(Driver& game, std::string_view line, std::ostream& out) {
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

}  // namespace

void RunScript(Driver& game, std::istream& script, std::ostream& out) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty() || line.starts_with('#')) continue;
    try {
      RunCommand(game, line, out);
    } catch (const std::exception& error) {
      throw Failure("line " + std::to_string(number) + ", " + line + ": " + error.what());
    }
  }
}

}  // namespace oneroom::playtest
