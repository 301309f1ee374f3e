/*
 * Assembles the short pieces of text that describe effects and requirements. Names and colour
 * templates come from the interface text table, and each listing item is indented here, so callers
 * can simply append items to one string. An empty result means nothing to show, which ItemsOrNone
 * turns into the "none" text at the end.
 */
#include "core/records/effect_texts.h"

#include <array>
#include <utility>

#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

namespace {

std::string Item(std::string_view text) { return std::string("  ").append(text); }

}  // namespace

// The enumerator's value is added to the first row, so the table's names must stand in enumerator
// order.
const std::string& NameOf(Need need) { return GameUi(game_ui::kFirstNeedName + static_cast<int>(need)); }
const std::string& NameOf(Attribute attribute) {
  return GameUi(game_ui::kFirstAttributeName + static_cast<int>(attribute));
}

std::string_view IconOf(Attribute attribute) {
  // Same order as Attribute, popularity first.
  constexpr std::array kIcons = {"Icon/popularity", "Icon/creativity", "Icon/programming",
                                 "Icon/art",        "Icon/writing",    "Icon/music"};
  return kIcons[IndexOf(attribute)];
}

std::string GainText(std::string_view text) { return Fill(GameUi(game_ui::kGainTemplate), {{"*", text}}); }
std::string LossText(std::string_view text) { return Fill(GameUi(game_ui::kLossTemplate), {{"*", text}}); }

const std::string& NoneText() { return GameUi(game_ui::kNone); }

std::string ChangeItem(std::string_view name, float change) {
  if (change > 0) return Item(GainText(std::string(name) + '+' + Shortest(change)));
  // No sign is added, as a negative number brings its own: -3 gives the name followed by "-3",
  // while a gain of 3 needs the "+" above.
  if (change < 0) return Item(LossText(std::string(name) + Shortest(change)));
  return {};
}

std::string RequirementItem(std::string_view text, bool met) { return met ? Item(text) : Item(LossText(text)); }

std::string RequirementItem(Attribute attribute, float required) {
  // Nothing is required, so the empty string lets callers append every attribute without checking.
  if (required <= 0) return {};
  return RequirementItem(NameOf(attribute) + Shortest(required), GameData::Player.Meets(attribute, required));
}

std::string ItemsOrNone(std::string items) { return items.empty() ? Item(NoneText()) : std::move(items); }

}  // namespace oneroom
