#pragma once

#include <string_view>

namespace oneroom {

inline constexpr std::string_view kGameTitle = "一室春秋";

// The version as the player sees it: "v1.0.0".
std::string_view BanBenHaoString();

}  // namespace oneroom
