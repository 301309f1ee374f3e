/*
 * Totals the days travelled by multiplying each destination's trips by the "day" value in its
 * configuration row.
 */
#include "core/records/statistics_data.h"

#include "core/tables/game_config.h"
#include "platform/numbers.h"

namespace oneroom {

int TongJiData::LvYouZongDays() const {
  double days = 0;
  for (const auto& [id, trips] : LvYouQuGuoCiShuDic)
    days += static_cast<double>(trips) * GameConfig::LvYouConfig.Int(id, "day");
  return TruncateToInt(days);
}

}  // namespace oneroom
