/*
 * Turns rows of the event table into records and supplies the ids to ask for. The ids come from
 * ranges written out in the code, not from the table, so a new event has to be added in both
 * places. Reading keeps nothing: each call builds a new record.
 */
#include "core/records/event_data.h"

#include <string>
#include <utility>

#include "core/tables/game_config.h"

namespace oneroom {

std::vector<int> AllShiJianID() {
  // Both ends of a range count, so {22900, 22903} gives four ids. The ranges ascend without
  // overlap, which keeps the result sorted and free of duplicates.
  constexpr auto kRanges = std::to_array<std::pair<int, int>>({{10001, 10008},
                                                               {11001, 11013},
                                                               {20001, 20014},
                                                               {21001, 21001},
                                                               {22001, 22031},
                                                               {22900, 22903},
                                                               {23001, 23024},
                                                               {23900, 23902},
                                                               {24001, 24033},
                                                               {30001, 30002},
                                                               {31001, 31016},
                                                               {32001, 32004},
                                                               {33001, 33006},
                                                               {34001, 34004}});
  std::vector<int> ids;
  for (const auto& [first, last] : kRanges) {
    for (int id = first; id <= last; ++id) ids.push_back(id);
  }
  return ids;
}

DanShiJianData ReadShiJian(int id) {
  const ReadCSV& table = GameConfig::ShiJianConfig;
  // Slot "2" reads the columns HuiFuID2, YinZiID2 and HouXuID2 of the event's own row.
  const auto reply = [id](const std::string& slot) {
    const ReadCSV& replies = GameConfig::ShiJianConfig;
    return XinXiXuanXiangData{id, replies.Int(id, "HuiFuID" + slot), replies.Int(id, "YinZiID" + slot),
                              replies.Int(id, "HouXuID" + slot)};
  };
  // Just two kinds are told apart here: 1 is the contact's line, and any other number becomes
  // narration.
  return {
      .ID = id,
      .JueSeID = table.Int(id, "JueSeID"),
      .XinXiTypeInThis = table.Int(id, "XinXiType") == 1 ? XinXiType::DuiFang : XinXiType::EWai,
      .YuJuID = table.Int(id, "YuJuID"),
      .replies = {reply("1"), reply("2"), reply("3")},
  };
}

}  // namespace oneroom
