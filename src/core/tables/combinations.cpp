/*
 * Turns a combination table into a list and multiplies the factors of those combinations that a
 * choice completes.
 */
#include "core/tables/combinations.h"

#include "core/tables/ids.h"

namespace oneroom {

// Throws ContentError if an id has no row or a cell is malformed.
Combinations ReadCombinations(const ReadCSV& table, std::span<const int> ids) {
  Combinations combinations;
  for (const int id : ids) combinations.push_back({id, table.Ints(id, "zuhe"), table.Float(id, "xishu")});
  return combinations;
}

float CombinationFactor(const Combinations& combinations, std::span<const int> chosen) {
  float factor = 1;
  for (const Combination& combination : combinations) {
    // Factors stack: 1.5 and 0.8 give 1.2.
    if (ContainsAll(chosen, combination.ZuHeList)) factor *= combination.XiShu;
  }
  return factor > 0 ? factor : 1;
}

}  // namespace oneroom
