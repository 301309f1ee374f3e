#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oneroom {

// Conversions to int. All of them stop at the ends of int's range and turn NaN into 0.
int TruncateToInt(double value);  // toward zero
int RoundToInt(double value);     // half to even
int FloorToInt(double value);
int CeilToInt(double value);

// A sum that stops at the ends of int's range, for counters that only grow.
inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

// Rounds half to even to a number of decimals.
float RoundTo(double value, int decimals);

// Number texts never depend on the locale, and never show an exponent or a negative zero.
std::string Fixed(double value, int decimals);      // Fixed(2.5, 2) is "2.50"
std::string Shortest(float value);                  // "5", "2.5", "-30"
std::string Percent(float fraction, int decimals);  // Percent(0.125f, 1) is "12.5%"

// The number that the whole text spells, if it spells a finite one.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace oneroom
