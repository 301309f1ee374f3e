#pragma once

#include <filesystem>
#include <set>
#include <string_view>

// Each reports its figures, and throws playtest::Failure if the game does not get as far as they need.
namespace oneroom::bench {

using Groups = std::set<std::string_view>;  // of figures, by their names on the command line

// The clock, the day change, saving and loading, without a window.
void MeasureRules(const std::filesystem::path& data_folder);

// The first frame of the program itself.
void MeasureLaunch(const std::filesystem::path& program);

// Frames, screens, idling and memory, on the game's own frame loop and loudspeaker.
void MeasureWindow(const Groups& groups);

}  // namespace oneroom::bench
