#pragma once

// Rows of Time, the calendar words.
namespace oneroom::time_text {

inline constexpr int kYearTemplate = 13;
inline constexpr int kDaySuffix = 14;
inline constexpr int kFirstWeekday = 100;  // Sunday; the days of the week follow
inline constexpr int kFirstMonth = 107;    // spring; the seasons follow

}  // namespace oneroom::time_text
