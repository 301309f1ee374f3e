#pragma once

#include <string>
#include <string_view>

#include "core/records/enums.h"

// The pieces that the texts of effects and requirements are made of.
namespace oneroom {

const std::string& NameOf(Need need);
const std::string& NameOf(Attribute attribute);
std::string_view IconOf(Attribute attribute);

// Colour a text as a gain, or as a loss or an unmet requirement.
std::string GainText(std::string_view text);
std::string LossText(std::string_view text);

const std::string& NoneText();

// Each item of a listing starts with two spaces. An item with nothing to say is empty.
std::string ChangeItem(std::string_view name, float change);       // "  心情+5"
std::string RequirementItem(std::string_view text, bool met);      // coloured unless met
std::string RequirementItem(Attribute attribute, float required);  // "  创意500", against the player's total
std::string ItemsOrNone(std::string items);

}  // namespace oneroom
