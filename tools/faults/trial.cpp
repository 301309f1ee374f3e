/*
 * Sets up a game in a data folder named after the process, so that several processes can work
 * under one folder and share just the late saves there. The random draws come from one generator
 * seeded by the trial, including the seed handed to the driver at each start, which makes a run
 * repeatable. The helpers at the end turn failed conditions and file errors into
 * playtest::Failure, the way in which checks report a fault.
 */
#include "faults/trial.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <utility>

#include "core/records/game_data.h"
#include "frontend/new_run.h"
#include "platform/store/file.h"

namespace oneroom::faults {

namespace fs = std::filesystem;

// Modes are walked by number from 0 up to and including FuJia, so an enumerator placed after it
// would not be visited.
std::vector<Start> AllStarts() {
  std::vector<Start> starts;
  for (std::size_t index = 0; index <= IndexOf(GameModes::FuJia); ++index) {
    const auto mode = static_cast<GameModes>(index);
    for (const RenWuType character : CharactersOf(mode)) starts.push_back({mode, character});
  }
  return starts;
}

Trial::Trial(const fs::path& folder, int seed, std::unique_ptr<playtest::Hand> hand)
    : folder_(folder),
      data_folder_(folder / ("data-" + std::to_string(getpid()))),
      seed_(seed),
      random_(static_cast<std::uint64_t>(seed)),
      hand_(std::move(hand)) {
  // Process numbers are used again, so an earlier trial may have left a folder of this name.
  fs::remove_all(data_folder_);
  Restart();
  fs::create_directories(GameData::YiDongDuanCunDangWenJianJia());
  fs::create_directories(late_saves());
}

// The old driver is destroyed before the new one is built, so the two never overlap. The draw
// moves the trial's sequence on, and so the second start gets another seed than the first. The
// driver uses `hand_`, which is declared before it and therefore outlives it.
void Trial::Restart() { game_.emplace(data_folder_, Draw(INT_MAX), *hand_); }

// A late save's name ends in the name of its mode's file.
GameModes Trial::PlaceLateSave() {
  std::vector<fs::path> saves(fs::directory_iterator(late_saves()), {});
  Require(!saves.empty(), "there are no late saves: let a bot play first");
  // A directory is listed in no fixed order; without sorting, the same draw could pick another
  // file next time.
  std::ranges::sort(saves);
  const fs::path save = Pick(saves);
  for (const auto [mode, character] : AllStarts()) {
    // The first mode that matches wins, so no mode's file name may be the ending of another's.
    if (!save.string().ends_with(GameData::SavePath(mode).filename().string())) continue;
    Overwrite(GameData::SavePath(mode), Contents(save));
    return mode;
  }
  throw playtest::Failure(save.string() + " is no mode's save");
}

void Require(bool holds, std::string_view fault) {
  if (!holds) throw playtest::Failure(std::string(fault));
}

std::string Contents(const fs::path& file) {
  std::optional<std::string> contents = store::ReadFile(file);
  Require(contents.has_value(), file.string() + " is gone");
  // `*contents` is not a plain local name, so without the move the whole text would be copied.
  return std::move(*contents);
}

void Overwrite(const fs::path& file, std::string_view contents) {
  // The flush comes before good(), so that a write that fails late, as on a full disk, is seen.
  // The stream is a temporary that closes at the end of this statement, so the file can be read as
  // soon as the function returns.
  Require((std::ofstream(file, std::ios::binary) << contents << std::flush).good(), "cannot write " + file.string());
}

}  // namespace oneroom::faults
