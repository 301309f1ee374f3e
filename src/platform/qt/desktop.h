#pragma once

#include <string_view>

namespace oneroom::qt {

// Runs the game in a real window on the real clock, from the named scene until it quits. Gives the exit status.
int RunOnDesktop(int argc, char** argv, std::string_view title, std::string_view first_scene);

}  // namespace oneroom::qt
