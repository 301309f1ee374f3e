#pragma once

namespace oneroom::bench {

// Turns the run just begun into one far advanced: 300 works in the histories, of which many still sell or are read,
// a full feed, and cash for years.
void MakeRunLate();

}  // namespace oneroom::bench
