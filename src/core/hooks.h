#pragma once

#include "core/panels/que_ren_index.h"

// The calls that core makes into the layers above it. They are defined in app/.
namespace oneroom::hooks {

// Draws everything that a run starts with. The records are freshly reset, and the mode and character are set.
void PreRoll();

// Hands a confirmation back to the screen that asked for it.
void RunConfirmed(QueRenIndex index);

}  // namespace oneroom::hooks
