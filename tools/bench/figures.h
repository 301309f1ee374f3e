#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace oneroom::bench {

// Milliseconds since some moment: by the wall clock, or after UseProcessorTime those that this thread has run.
double Milliseconds();
void UseProcessorTime();

double TimeOf(const std::function<void()>& work);
double MedianTimeOf(int repeats, const std::function<void()>& work);
double Percentile(std::vector<double> samples, int percent);

// Prints a figure beside the most that it may be, or as a detail of the figures around it.
void Report(std::string_view what, double value, std::string_view unit, double target);
void Detail(std::string_view what, double value, std::string_view unit);
int MissedTargets();

}  // namespace oneroom::bench
