/*
 * Turns numbers into text and back with to_chars and from_chars, and narrows doubles to int. The
 * int conversions round first and then go through TruncateToInt, which alone deals with range and
 * NaN. Print and Parse do the work behind the public text functions.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace oneroom {
namespace {

template <class Number, class... Precision>
std::string Print(Number value, Precision... precision) {
  std::array<char, 400> buffer;  // the largest double has 309 digits
  char* end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, precision...).ptr;
  std::string text(buffer.data(), end);
  // Drops the sign when no other digit than 0 is left: -0.001 with two decimals prints as "-0.00"
  // and becomes "0.00", while "-30" keeps its sign.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Refuses empty text, a number out of range, "12a" because parsing stops before the end, and
  // "inf" because it is not finite. A leading plus sign is refused too.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  // Clamped before the cast, which is undefined for a double outside int's range: 3e9 gives
  // 2147483647.
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// In the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// RoundTo(0.125, 2) scales to 12.5, rounds to 12 and returns 0.12.
float RoundTo(double value, int decimals) {
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  return static_cast<float>(std::nearbyint(value * scale) / scale);
}

std::string Fixed(double value, int decimals) { return Print(value, decimals); }
std::string Shortest(float value) { return Print(value); }
std::string Percent(float fraction, int decimals) { return Fixed(fraction * 100.0f, decimals) + '%'; }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace oneroom
