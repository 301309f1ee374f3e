#pragma once

#include <string>

namespace oneroom {

struct SavedRun;

// Throws store::Error unless every id in the run is known and every linked record has its partner.
void CheckReferences(const SavedRun& run);

// The first reason for which a save of the current run would be refused; empty if there is none.
std::string FirstBrokenInvariant();

}  // namespace oneroom
