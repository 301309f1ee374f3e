#pragma once

#include <string>

// ShenLv's stress (YaLi).
namespace oneroom {

inline constexpr float kUnbearableStress = 100;  // ends the run

// Does nothing outside her story.
void AddStress(float change);

// A day's change: first by her cash, then by her health.
void YaLiDayBianHua();

// All that moves it, a line each.
std::string StressExplanation();

}  // namespace oneroom
