#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/records/apartment_data.h"

// The words in which the story timetable is written: Yearly(2, 4).At(9, 1) is 9:01 on the 4th of every second month
// of a year.
namespace oneroom::schedule {

struct When {
  constexpr When At(int hour, int minute) const { return {year, month, days, hour * kMinutesPerHour + minute}; }

  bool IsNow(const ChangJingData& now) const {
    return minute_of_day == now.MinuteNum() && (days >> now.Day() & 1) != 0 && (month == 0 || month == now.Month()) &&
           (year == 0 || year == now.Year());
  }

  int year = 0;            // 0: any
  int month = 0;           // 0: any
  std::uint32_t days = 0;  // bit n: day n of the month
  int minute_of_day = 0;
};

constexpr When Monthly(std::initializer_list<int> days) {
  When when;
  for (const int day : days) when.days |= 1U << day;
  return when;
}

constexpr When Daily() { return {.days = ~0U}; }
constexpr When Yearly(int month, int day) { return {.month = month, .days = 1U << day}; }
constexpr When Once(int year, int month, int day) { return {.year = year, .month = month, .days = 1U << day}; }

// By the day's number in the run.
constexpr When OnDay(int day) {
  return Once(ChangJingData::YearOf(day), ChangJingData::MonthOf(day), ChangJingData::DayOf(day));
}

struct Row {
  When when;
  void (*act)();
};

}  // namespace oneroom::schedule
