#pragma once

// The calls that core makes into the layers above it. They are defined in app/hooks.cpp.
namespace oneroom::hooks {

// Draws everything that a run starts with. The records are freshly reset, and the mode and character are set.
void PreRoll();

}  // namespace oneroom::hooks
