/*
 * Reads the groups from the command line, prepares surroundings in which runs can be compared, and
 * measures each group in turn. The exit status is 0 if the targets are met, 1 if one is missed or
 * a measurement fails, and 2 for a word that is not known.
 */
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <string_view>

#include "bench/figures.h"
#include "bench/measurements.h"
#include "platform/log.h"
#include "platform/random.h"

namespace oneroom::bench {
namespace {

constexpr std::string_view kUsage =
    "usage: bench [--cpu] [launch] [screens] [actions] [scroll] [idle] [memory] [rules]\n"
    "Prints the game's speed beside its targets: the groups named, or all. It takes about three minutes, plays the\n"
    "game's music, and ends with status 1 if a target is missed. Use a release build and a quiet machine; on a busy\n"
    "one, --cpu counts the main thread's processor time in place of the time that passes.\n";

const Groups kGroups{"launch", "screens", "actions", "scroll", "idle", "memory", "rules"};

// The window is 1280x720, off screen and drawn in software. The player's own files are left alone.
int Run(const Groups& groups, const std::filesystem::path& program_folder) {
  const QTemporaryDir home;
  // Set before Qt starts here; the launched program inherits them as well.
  qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
  qputenv("QML_DISK_CACHE_PATH", home.filePath("layouts").toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  SetLogSink([](std::string_view /*line*/) {});
  SeedRandom(1);
  try {
    // Comes first, while the layout cache is still empty, as the figure for the very first launch
    // needs.
    if (groups.contains("launch")) MeasureLaunch(program_folder / "oneroom");
    // True if a group other than launch and rules is named: launch with idle gives 2 > 1, launch
    // with rules 2 > 2.
    if (groups.size() > groups.count("launch") + groups.count("rules")) MeasureWindow(groups);
    if (groups.contains("rules")) MeasureRules(home.filePath("rules").toStdString());
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return MissedTargets() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace oneroom::bench

int main(int argc, char** argv) {
  using namespace oneroom::bench;
  Groups words(argv + 1, argv + argc);
  if (words.erase("--cpu") > 0) UseProcessorTime();
  // Both are sorted sets, as includes requires.
  if (!std::ranges::includes(kGroups, words)) {
    std::cerr << kUsage;
    return 2;
  }
  // The program is looked for beside the bench itself, whatever the working folder.
  return Run(words.empty() ? kGroups : words, std::filesystem::canonical("/proc/self/exe").parent_path());
}
