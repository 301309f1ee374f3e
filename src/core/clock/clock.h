#pragma once

#include "core/records/enums.h"

namespace oneroom {

// Moves the clock on. Automatic visits to the toilet, showers and exercise add their own minutes on top.
void PassMinutes(int minutes);

// The same in another state; the character then goes back to the one before.
void PassMinutesIn(PlayerZhuangTai state, int minutes);

// A minute of life in the apartment: the meters, the needs, what is done automatically, and the buffs.
// Nothing happens to a robot, or while the character is away.
void LiveOneMinute();

void FlushToilet();

}  // namespace oneroom
