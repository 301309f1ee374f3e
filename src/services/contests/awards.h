#pragma once

#include <string>
#include <vector>

#include "core/records/activities_data.h"

namespace oneroom {

// A distinction that is judged once a year and won once in a run. The numbers are rows of Game_HuoDong.
struct AnnualAward {
  struct Requirement {
    std::string text;
    bool met;
  };

  bool HuoDongData::*won;
  int month, day;  // when it is judged: the month of the year and the day of the month
  int title_row;
  int lead_row;
  int won_row;
  std::vector<Requirement> (*requirements)();  // as the player stands now
};

extern const AnnualAward kNianDuManHuaJia;      // comic artist of the year
extern const AnnualAward kNianDuYouXiXinXing;   // game newcomer of the year
extern const AnnualAward kNianDuYinYueXinXing;  // music newcomer of the year

}  // namespace oneroom
