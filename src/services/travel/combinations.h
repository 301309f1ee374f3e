#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/enums.h"

namespace oneroom {

// A travel combination: once all its destinations are visited, it feeds a need or an attribute every minute.
struct LvYouXiaoGuo {
  explicit LvYouXiaoGuo(int id);

  std::string GetShuXingName() const;  // of what it feeds

  int ID;
  std::vector<int> ZuHeIDList;  // its destinations
  float ZengJia;                // the gain of one minute
  std::optional<Need> need;
  std::optional<Attribute> attribute;
  bool isJiHuo = false;  // active
};

// The four combinations. Which are active is never saved: it follows from the visits.
class TravelCombinations {
 public:
  TravelCombinations();

  void LvYouXiaoGuoJiHuo();            // activates those that are complete
  void LvYouXiaoGuoShengXiao() const;  // applies one minute of the active ones
  float ExtraStaminaInSleep() const;   // each minute

  const std::vector<LvYouXiaoGuo>& all() const { return all_; }

 private:
  std::vector<LvYouXiaoGuo> all_;
};

}  // namespace oneroom
