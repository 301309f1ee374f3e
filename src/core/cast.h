#pragma once

#include <string>

#include "core/records/enums.h"

namespace oneroom {

// A playable character's name, full figure and everyday portrait.
const std::string& NameOf(RenWuType character);
std::string FigureOf(RenWuType character);
std::string PortraitOf(RenWuType character);
std::string ChatPortraitOf(RenWuType character);  // facing the other way (Fan)

const std::string& ContactName(int contact_id);
std::string ContactPortrait(int contact_id);

const std::string& NameOf(GameModes mode);

}  // namespace oneroom
