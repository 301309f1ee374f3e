#pragma once

#include <string>

#include "core/records/enums.h"

namespace oneroom {

enum class Expression { kNeutral, kIll, kUnhappy, kHappy };

// The sprites of a character's head, and of the whole figure standing.
std::string PortraitOf(RenWuType character, Expression expression = Expression::kNeutral);
std::string FigureOf(RenWuType character);

}  // namespace oneroom
