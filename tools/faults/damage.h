#pragma once

#include <string>

#include "faults/trial.h"

namespace oneroom::faults {

// A file of the store after one random mishap, to its bytes or to a few of its values.
std::string Damaged(const std::string& file, Trial& trial);

}  // namespace oneroom::faults
