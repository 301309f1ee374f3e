/*
 * Maps buff types to their table rows and puts a buff's timing and effects into words. The texts
 * come from name templates whose "*" is filled with hours or with the name of a need.
 */
#include "core/records/buff.h"

#include <vector>

#include "core/records/effect_texts.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_buff_name.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

std::string BuffText(int row, std::string_view value) {
  return Fill(NameIn(LocalizationData::Game_Buff_Name_csv, row), {{"*", value}});
}

float Hours(int minutes) { return RoundTo(static_cast<float>(minutes) / 60, 1); }

}  // namespace

int BuffId(BuffType type) {
  // Indexed by BuffType, so a new type needs its row at the same position. The assertion below
  // catches a wrong count, but not a wrong order; the last four rows are deliberately listed out
  // of numeric order.
  constexpr std::array kRows = {20001, 20002, 20003, 20004, 20005, 20006, 20007, 20008,
                                20009, 20010, 20011, 10002, 10001, 10004, 10003};
  static_assert(kRows.size() == IndexOf(LastValue(BuffType{})) + 1);
  return kRows[IndexOf(type)];
}

int Buff::WholeTime() {
  // Read from the table on the first call only, so an ID changed afterwards does not alter the
  // answer.
  if (!whole_time_) whole_time_ = GameConfig::BuffConfig.Int(ID, "time");
  return *whole_time_;
}

float Buff::YiChiXuTimeHour() const { return Hours(YiChiXuTimeMin); }
float Buff::DaoJiShiTimeHour() const { return Hours(ShengYuChiXuTimeMin); }

std::string Buff::GetTimeXianShi() const {
  return ShiFouDaoJiShi > 0 ? BuffText(game_buff_name::kTimeLeft, Shortest(DaoJiShiTimeHour()))
                            : BuffText(game_buff_name::kHasLasted, Shortest(YiChiXuTimeHour()));
}

std::string Buff::GetXiaoGuoShuoMing() const {
  std::vector<std::string> lines;
  for (const Need need : kAllNeeds) {
    const auto [rise, fall] = Of(need);
    // A multiplier of exactly 1 changes nothing and gets no line; 0.5 reads as slower and 1.5 as
    // faster. One left at its default 0 also reads as slower.
    if (rise != 1)
      lines.push_back(BuffText(rise < 1 ? game_buff_name::kRisesSlower : game_buff_name::kRisesFaster, NameOf(need)));
    if (fall != 1)
      lines.push_back(BuffText(fall < 1 ? game_buff_name::kFallsSlower : game_buff_name::kFallsFaster, NameOf(need)));
  }
  return Join(lines, "\n");
}

}  // namespace oneroom
