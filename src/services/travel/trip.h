#pragma once

#include "services/travel/combinations.h"
#include "services/travel/destinations.h"

namespace oneroom {

// Travels: the needs fill up on the way, and the gains come on returning. The combinations must outlive the trip.
void LvYou(const Destination& destination, TravelCombinations& combinations);

}  // namespace oneroom
