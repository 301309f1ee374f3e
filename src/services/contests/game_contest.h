#pragma once

// The game-making contest. It has no entry to work on: joining it is one long action.
namespace oneroom {

bool IsGameContestMonth();  // the second and the fourth of each year
bool IsGameContestOpen();

// Takes what joining costs and says yes, or tells the player why not.
[[nodiscard]] bool AdmitToGameContest();

}  // namespace oneroom
