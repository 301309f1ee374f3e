#pragma once

namespace oneroom {

// Pays a cost of publishing or outsourcing. It counts as spending, and comes off the run's income too.
void Invest(float amount);

void GainPopularity(float points);

}  // namespace oneroom
