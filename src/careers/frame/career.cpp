/*
 * Refills a career's trends with the candidates at the first kTrendCount indices from getRandoms,
 * which must return at least that many.
 */
#include "careers/frame/career.h"

namespace oneroom {

void Career::DrawTrends(std::span<const int> candidates) const {
  const std::vector<int> order = GameData::getRandoms(0, static_cast<int>(candidates.size()) - 1);
  trends.clear();
  for (const int index : std::span(order).first(kTrendCount)) {
    trends.push_back(candidates[static_cast<std::size_t>(index)]);
  }
}

}  // namespace oneroom
