#pragma once

#include <span>
#include <vector>

#include "core/tables/read_csv.h"

namespace oneroom {

// Subjects, styles or elements that do better, or worse, when one work has them all.
struct Combination {
  int ID = 0;
  std::vector<int> ZuHeList;  // the members
  float XiShu = 1;            // the multiplier
};
using Combinations = std::vector<Combination>;

Combinations ReadCombinations(const ReadCSV& table, std::span<const int> ids);

// The product of the multipliers of every combination that lies wholly within the chosen ids; 1 if that is 0 or less.
float CombinationFactor(const Combinations& combinations, std::span<const int> chosen);

}  // namespace oneroom
