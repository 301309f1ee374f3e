/*
 * Times pieces of work and prints the figures beside their targets. The clock in use and the count
 * of missed targets are shared by the whole program. Choose the clock before the first
 * measurement, as a start and an end from different clocks have no meaningful difference.
 */
#include "bench/figures.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <string>

#include "platform/numbers.h"
#include "playtest/hand.h"

namespace oneroom::bench {
namespace {

clockid_t clock_in_use = CLOCK_MONOTONIC;
int missed = 0;

void Print(std::string_view what, double value, std::string_view unit) {
  std::cout << std::left << std::setw(56) << what << std::right << std::setw(9) << Fixed(static_cast<float>(value), 2)
            << ' ' << std::left << std::setw(4) << unit;
}

}  // namespace

double Milliseconds() {
  timespec time{};
  clock_gettime(clock_in_use, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

void UseProcessorTime() { clock_in_use = CLOCK_THREAD_CPUTIME_ID; }

double TimeOf(const std::function<void()>& work) {
  const double start = Milliseconds();
  work();
  return Milliseconds() - start;
}

double MedianTimeOf(int repeats, const std::function<void()>& work) {
  std::vector<double> times(static_cast<std::size_t>(repeats));
  for (double& time : times) time = TimeOf(work);
  return Percentile(times, 50);
}

// Takes the nearest rank, with percent from 1 to 100: for nine samples and 50 the index is (450 -
// 1) / 100 = 4, the fifth, and for four it is 1, the lower middle one. The samples are a copy, so
// the caller's keep their order.
double Percentile(std::vector<double> samples, int percent) {
  if (samples.empty()) throw playtest::Failure("nothing was measured");
  std::ranges::sort(samples);
  return samples[(samples.size() * static_cast<std::size_t>(percent) - 1) / 100];
}

void Report(std::string_view what, double value, std::string_view unit, double target) {
  // A value equal to its target meets it.
  const bool met = value <= target;
  if (!met) ++missed;
  Print(what, value, unit);
  std::cout << " at most " << std::setw(4) << target << (met ? " met" : " MISSED") << std::endl;
}

void Detail(std::string_view what, double value, std::string_view unit) {
  Print("  " + std::string(what), value, unit);
  std::cout << std::endl;
}

int MissedTargets() { return missed; }

}  // namespace oneroom::bench
