/*
 * The command line of the fault checks. Run looks up the named check, builds a Trial from the
 * folder, the seed and a hand, and prints the figures that the check has gathered in it. A wrong
 * command line returns 2, and an exception from the trial or the check returns failure without
 * figures.
 */
#include <algorithm>
#include <array>
#include <iostream>
#include <span>

#include "faults/checks.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "playtest/window_hand.h"

namespace oneroom::faults {
namespace {

constexpr std::string_view kUsage =
    "usage: faults FOLDER bot|monkey|window|kills|refusals|damage SEED COUNT\n"
    "Runs one share of scripts/faults in FOLDER, and prints its figures.\n";

struct Check {
  std::string_view name;
  void (*run)(Trial&, int count);
  bool in_window = false;
};

// The window entry runs the same check as monkey, but with a hand that plays in a window.
constexpr std::array<Check, 6> kChecks{{
    {"bot", CheckRoundTrips},
    {"monkey", CheckMonkey},
    {"window", CheckMonkey, true},
    {"kills", CheckKills},
    {"refusals", CheckRefusedWrites},
    {"damage", CheckDamagedFiles},
}};

int Usage() {
  std::cerr << kUsage;
  return 2;
}

int Run(std::span<char*> words) {
  // FOLDER, check, SEED and COUNT; main has already taken off the program's name.
  if (words.size() != 4) return Usage();
  const auto* check = std::ranges::find(kChecks, words[1], &Check::name);
  const auto seed = ParseInt(words[2]);
  const auto count = ParseInt(words[3]);
  if (check == kChecks.end() || !seed || !count) return Usage();

  // Drops the game's log lines. A check may put in a sink of its own later.
  SetLogSink([](std::string_view /*line*/) {});
  try {
    Trial trial(words[0], *seed,
                check->in_window ? playtest::MakeWindowHand({960, 540}) : std::make_unique<playtest::Hand>());
    check->run(trial, *count);
    for (const auto& [what, figure] : trial.figures) std::cout << check->name << ": " << what << '\t' << figure << '\n';
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "faults: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace oneroom::faults

int main(int argc, char** argv) { return oneroom::faults::Run(std::span(argv, argc).subspan(1)); }
