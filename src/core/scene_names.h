/*
 * Names the scenes in one place, so that code refers to them by constants that the compiler checks
 * instead of repeating the strings.
 */
#pragma once

#include <string_view>

namespace oneroom {

inline constexpr std::string_view kBootScene = "Boot";
inline constexpr std::string_view kLoadingScene = "Loading";
inline constexpr std::string_view kMainMenuScene = "MainMenu";
inline constexpr std::string_view kModesScene = "Modes";
inline constexpr std::string_view kCharacterSelectionScene = "CharacterSelection";
inline constexpr std::string_view kGameLoadingScene = "GameLoading";
inline constexpr std::string_view kGameScene = "Game";
inline constexpr std::string_view kEndScene = "End";

}  // namespace oneroom
