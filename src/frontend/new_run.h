#pragma once

#include "core/records/enums.h"

namespace oneroom {

bool PlaysIn(RenWuType character, GameModes mode);

// Both prepare the records and ask for the game's loading screen.
void StartNewRun(GameModes mode, RenWuType character);
[[nodiscard]] bool ContinueSavedRun(GameModes mode);  // false if the save is absent or refused

}  // namespace oneroom
