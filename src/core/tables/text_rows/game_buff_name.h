#pragma once

// Rows of Game_Buff_Name that are not buffs.
namespace oneroom::game_buff_name {

// How long a buff has lasted
inline constexpr int kHasLasted = 801;
inline constexpr int kTimeLeft = 802;

// What a buff does to a need
inline constexpr int kRisesFaster = 901;
inline constexpr int kRisesSlower = 902;
inline constexpr int kFallsFaster = 903;
inline constexpr int kFallsSlower = 904;

}  // namespace oneroom::game_buff_name
