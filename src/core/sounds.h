/*
 * Gives the interface sounds fixed names in code, so that callers such as the settings panel pass
 * a constant to PlaySound instead of repeating the string.
 */
#pragma once

#include <string_view>

namespace oneroom {

// The named interface sounds.
inline constexpr std::string_view kClickSound = "PuTongAnNiu01";
inline constexpr std::string_view kSelectSound = "Camera Shutter";
inline constexpr std::string_view kNewWorkSound = "Desk Bell Service";
inline constexpr std::string_view kBinSound = "LaJiTong";
inline constexpr std::string_view kUnlockSound = "Pop";
inline constexpr std::string_view kCheersSound = "Cheers";
inline constexpr std::string_view kChatSound = "XinXi";

}  // namespace oneroom
