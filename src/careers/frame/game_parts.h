#pragma once

#include "core/records/player_data.h"

// A game is four works, one in each career. The design comes first; the other three follow in any order.
namespace oneroom {

// Each takes any one of the four works.
GameParts GameOf(const WorkData& part);
bool IsDesignDone(const WorkData& part);
bool IsGameDone(const WorkData& part);
void AnnounceIfGameDone(const WorkData& part);

}  // namespace oneroom
