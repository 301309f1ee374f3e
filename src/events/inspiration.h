#pragma once

// WuCai works on inspiration (LingGan). Everybody else always has enough and spends none.
namespace oneroom {

bool HasInspiration(int points);
void SpendInspiration(int points);

// Takes a point for each hour. If he has too few, it tells the player and takes none.
[[nodiscard]] bool PayInspirationForWork(int hours);

// Changes the stored points, whoever is played.
void AddInspiration(int points);

}  // namespace oneroom
