#pragma once

#include <string>
#include <string_view>

namespace oneroom {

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
