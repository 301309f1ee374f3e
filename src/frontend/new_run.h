#pragma once

#include <array>
#include <optional>

#include "core/records/enums.h"

namespace oneroom {

// The characters of a mode, in the order in which they are offered.
std::array<RenWuType, 3> CharactersOf(GameModes mode);
bool PlaysIn(RenWuType character, GameModes mode);

struct StartingValues {
  struct Talent {
    Attribute attribute;
    int points;
    int creativity;
  };

  int cash;
  std::optional<Talent> talent;
};

StartingValues StartingValuesOf(RenWuType character, GameModes mode);

// Both prepare the records and ask for the game's loading screen. Neither touches the mode's save.
void StartNewRun(GameModes mode, RenWuType character);
[[nodiscard]] bool ContinueSavedRun(GameModes mode);  // false if the save is absent or refused

}  // namespace oneroom
