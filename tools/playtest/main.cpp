/*
 * Runs a script of commands from standard input against the game and reports the outcome as an
 * exit status. ParseOptions turns the command line into Options or refuses it; Run then sets up
 * the hand, a machine if there is no window, and the Driver, and passes the script on. An
 * exception from any of these ends the run with its message on standard error.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "playtest/driver.h"
#include "playtest/machine.h"
#include "playtest/script.h"
#include "playtest/window_hand.h"

namespace oneroom::playtest {
namespace {

constexpr std::string_view kUsage =
    "usage: playtest --data DIR [--assets DIR] [--seed N] [--window] [--size WIDTHxHEIGHT] [--log] < SCRIPT\n"
    "The commands are listed in docs/playtest.md.\n";

struct Options {
  std::filesystem::path data;
  std::filesystem::path assets = kSourceAssets;
  int seed = 1;
  bool window = false;
  bool log = false;
  Resolution size{1280, 720};
};

std::optional<Options> ParseOptions(std::span<char*> words) {
  Options options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // Moves i on to the option's value, so the loop does not read it as an option. If the words
    // run out it gives an empty value, which for --data is refused below.
    const auto value = [&] { return ++i < words.size() ? std::string_view(words[i]) : std::string_view(); };
    if (word == "--window") {
      options.window = true;
    } else if (word == "--log") {
      options.log = true;
    } else if (word == "--data") {
      options.data = value();
    } else if (word == "--assets") {
      options.assets = value();
    } else if (word == "--seed") {
      const auto seed = ParseInt(value());
      if (!seed) return std::nullopt;
      options.seed = *seed;
    } else if (word == "--size") {
      const auto sides = Split(value(), 'x');
      // A side that is not a number becomes 0, which the check after the loop refuses.
      options.size = {ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    } else {
      return std::nullopt;
    }
  }
  if (options.data.empty() || options.size.width <= 0 || options.size.height <= 0) return std::nullopt;
  return options;
}

int Run(const Options& options) {
  if (!options.log) SetLogSink([](std::string_view /*line*/) {});
  try {
    const std::unique_ptr<Hand> hand = options.window ? MakeWindowHand(options.size) : std::make_unique<Hand>();
    // Without a window, the game runs on a machine of the same size.
    std::optional<Machine> machine;
    if (!options.window) machine.emplace(options.size);
    // Declared last so that it is destroyed first: its destructor unloads the scene while the hand
    // and the machine still exist.
    Driver game(options.data, static_cast<std::uint64_t>(options.seed), *hand, options.assets);
    RunScript(game, std::cin, std::cout);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace oneroom::playtest

int main(int argc, char** argv) {
  const auto options = oneroom::playtest::ParseOptions(std::span(argv, argc).subspan(1));
  if (options) return oneroom::playtest::Run(*options);
  std::cerr << oneroom::playtest::kUsage;
  // A bad command line has a status of its own, apart from the EXIT_FAILURE of a failed run.
  return 2;
}
