#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "playtest/driver.h"

namespace oneroom::faults {

struct Start {
  GameModes mode;
  RenWuType character;
};

// Every character in every mode that offers it.
std::vector<Start> AllStarts();

// One process's share of a check: the game in a data folder of its own, and the figures to report.
// A check throws playtest::Failure at the first fault, and the same arguments lead to it again.
class Trial {
 public:
  Trial(const std::filesystem::path& folder, int seed, std::unique_ptr<playtest::Hand> hand);

  int seed() const { return seed_; }
  playtest::Driver& game() { return *game_; }
  // Leaves the game and starts it again.
  void Restart();

  // Bots' saves from all through their games, which all trials of one folder share.
  std::filesystem::path late_saves() const { return folder_ / "late"; }
  // Makes one of them its mode's save, and returns that mode.
  GameModes PlaceLateSave();

  int Draw(int choices) { return random_.Int(0, choices); }
  bool OneIn(int chances) { return Draw(chances) == 0; }
  auto Pick(const auto& list) { return list[static_cast<std::size_t>(Draw(static_cast<int>(list.size())))]; }

  std::map<std::string, int> figures;

 private:
  std::filesystem::path folder_;
  std::filesystem::path data_folder_;
  int seed_;
  Random random_;
  std::unique_ptr<playtest::Hand> hand_;
  std::optional<playtest::Driver> game_;
};

void Require(bool holds, std::string_view fault);

std::string Contents(const std::filesystem::path& file);
void Overwrite(const std::filesystem::path& file, std::string_view contents);

}  // namespace oneroom::faults
