#pragma once

#include <string>
#include <vector>

namespace oneroom {

// The endings that the run in GameData has reached, in the order they are shown. A run cut short has one. A run that
// lasted to its final day has several in the PuTong mode, and none in the others.
std::vector<int> EndingsReached();

// An ending's illustration, or its silhouette.
std::string EndingSprite(int id, bool locked = false);

}  // namespace oneroom
