#pragma once

#include <string>

namespace oneroom {

struct SavedRun;

// Throws store::Error unless every id in the run is known and every linked record has its partner.
void CheckReferences(const SavedRun& run);

// The first reason for which the current run, saved as it is, would not load; empty if there is none.
std::string FirstBrokenInvariant();

}  // namespace oneroom
