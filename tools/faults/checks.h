#pragma once

#include "faults/trial.h"

namespace oneroom::faults {

// A bot plays the whole game that the seed picks. At one turn in so many, saving, continuing and saving again
// must give the same file. Leaves the late saves that the other checks start from.
void CheckRoundTrips(Trial& trial, int one_in);

// Random inputs, from new runs and late saves by turns.
void CheckMonkey(Trial& trial, int inputs);

// Kills a process while it saves: the old or the new save must be there, whole.
void CheckKills(Trial& trial, int kills);

// Saves into a full and into an unwritable folder: the player must be told, and the old files must stay.
void CheckRefusedWrites(Trial& trial, int rounds);

// Damages run, settings and achievements files: each is refused and kept, or loads and plays on.
void CheckDamagedFiles(Trial& trial, int files);

}  // namespace oneroom::faults
