#pragma once

#include "core/records/enums.h"

namespace oneroom {

// The hospital offers to treat the mildest illness that the character has.
void QuYiYuan();

// The offer was accepted: pays for that treatment and starts it.
void KanBing(BuffType illness);

}  // namespace oneroom
