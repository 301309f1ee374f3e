#pragma once

#include <algorithm>
#include <array>
#include <span>

namespace oneroom {

// The ids from kFirst to kLast, both included.
template <int kFirst, int kLast>
inline constexpr auto kIds = [] {
  std::array<int, kLast - kFirst + 1> ids{};
  int next = kFirst;
  for (int& id : ids) id = next++;
  return ids;
}();

inline constexpr auto kTiCaiId = kIds<3001, 3030>;         // writing subjects
inline constexpr auto kHuiHuaFengGeId = kIds<1001, 1007>;  // painting styles
inline constexpr auto kHuiHuaJiFaId = kIds<2001, 2003>;    // painting techniques
inline constexpr auto kHuiHuaZhuTiId = kIds<3001, 3020>;   // painting themes
inline constexpr auto kYinYueFengGeId = kIds<1001, 1012>;  // music styles
inline constexpr auto kYinYueZhuTiId = kIds<3001, 3020>;   // music themes
inline constexpr auto kLeiXingId = kIds<1001, 1012>;       // game types
inline constexpr auto kYuanSuId = kIds<3001, 3030>;        // game elements

// Travel destinations.
inline constexpr std::array kLvYouAllID = {1001, 1002, 1003, 2001, 2002, 2003, 2101,
                                           3001, 3002, 3003, 3004, 3005, 3006};

inline bool Contains(std::span<const int> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

inline bool ContainsAll(std::span<const int> ids, std::span<const int> wanted) {
  return std::ranges::all_of(wanted, [ids](int id) { return Contains(ids, id); });
}

}  // namespace oneroom
