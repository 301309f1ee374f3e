/*
 * Turns day numbers into date text and works out run length, rent and fridge figures from the game
 * mode and the current levels.
 */
#include "core/records/apartment_data.h"

#include <array>

#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/time_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

int ChangJingData::DaysOf(GameModes mode) {
  // The order must match the numbering of GameModes, since the mode is the index.
  return std::array{ZongDay1, LongModeDay, JiQiRenDay, KunNanDay, TestDay, FuJiaDay}[IndexOf(mode)];
}

std::string ChangJingData::DateText(int day, bool chinese_order) {
  const std::string year = Fill(TimeText(time_text::kYearTemplate), {{"@", YearOf(day)}});
  const std::string date = TimeText(time_text::kFirstMonth + MonthOf(day) - 1) + "  " + std::to_string(DayOf(day));
  // The remainder is 0 on days 7, 14, 21 and 28, so the first weekday row belongs to the last day
  // of the week.
  const std::string& weekday = TimeText(time_text::kFirstWeekday + DayOf(day) % 7);
  if (chinese_order) return year + "  " + date + TimeText(time_text::kDaySuffix) + "    " + weekday;
  return weekday + "  " + date + "    " + year;
}

int ChangJingData::HouseRent() const {
  // Full months gone by: 0 through day 28, 1 from day 29. On day 29 LongTime asks 4000 + 2000 =
  // 6000 and KunNan (2000 + 6000) + 6000 = 14000; both ignore HouseLevel.
  const int months_past = (dayNum - 1) / kDaysPerMonth;
  switch (GameData::ThisGameMode) {
    case GameModes::LongTime:
      return TruncateToInt(4000.0 * months_past + 2000);
    case GameModes::KunNan:
      return TruncateToInt((2000.0 * months_past + 6000) * months_past + 6000);
    default:
      return HouseLevel == 1 ? 6000 : 1;
  }
}

SharedList<FoodData>& ChangJingData::BingXiangList(FoodType type) {
  return *std::array{&BingXiangZhuShiList, &BingXiangYinLiaoList, &BingXiangLingShiList}[IndexOf(type)];
}

int ChangJingData::BingXiangFoodNum() const {
  return static_cast<int>(BingXiangZhuShiList.size() + BingXiangYinLiaoList.size() + BingXiangLingShiList.size());
}

int ChangJingData::BingXiangRongLiang() const {
  if (BingXiangLevel == 1) return 12;
  return BingXiangLevel == 2 ? 16 : 5;
}

}  // namespace oneroom
