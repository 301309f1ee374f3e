#pragma once

#include <string>
#include <string_view>

namespace oneroom {

// Rows of Game_UI that screens of several folders show.
namespace label {
inline constexpr int kCash = 5;
inline constexpr int kSleepUntilRested = 306;
inline constexpr int kBlindDate = 315;
inline constexpr int kGains = 1002;
inline constexpr int kBuy = 1007;
inline constexpr int kColon = 3011;
inline constexpr int kTitlePlaceholder = 4001;
inline constexpr int kAchievementPoints = 24011;
}  // namespace label

// A row of Game_UI with a value behind it: directly, or after a space.
std::string Labelled(int row, int value);
std::string Spaced(int row, const std::string& value);

std::string HoursText(int hours);
std::string DaysText(int days);
std::string AmountText(float amount);  // to the cent
std::string CashText();                // what the player has
std::string Highlighted(std::string_view text);

// A table's cell cannot hold a line break (HuiChe), so it has "[hc]" in its place.
std::string WithLineBreaks(std::string_view text);

}  // namespace oneroom
