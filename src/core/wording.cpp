/*
 * Builds short display strings from rows of the localized text and the values that callers hand
 * in.
 */
#include "core/wording.h"

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

std::string Labelled(int row, int value) { return GameUi(row) + std::to_string(value); }
std::string Spaced(int row, const std::string& value) { return GameUi(row) + " " + value; }

std::string HoursText(int hours) { return std::to_string(hours) + GameUi(game_ui::kHours); }
std::string DaysText(int days) { return std::to_string(days) + GameUi(game_ui::kDays); }
std::string AmountText(float amount) { return Fixed(amount, 2); }
// The balance is read at the moment of the call, so a stored string does not follow later
// payments.
std::string CashText() { return AmountText(GameData::ChangJing.Money()); }
// The table row supplies what surrounds the text, and its "*" marks where the text goes.
std::string Highlighted(std::string_view text) { return Fill(GameUi(game_ui::kHighlight), {{"*", text}}); }

std::string WithLineBreaks(std::string_view text) { return Fill(text, {{"[hc]", "\n"}}); }

}  // namespace oneroom
