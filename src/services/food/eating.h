#pragma once

#include <memory>

#include "core/records/food_data.h"

// The rules of eating from the fridge, by hand and from the eating queue.
namespace oneroom {

// Up to this satiety any food may be eaten; above it, only one that does not overfill.
inline constexpr float BaoShiXianZhi = 50;
// The setting of automatic eating counts in steps of this much satiety.
inline constexpr int kSatietyPerSetting = 10;

std::shared_ptr<FoodData> GetFoodDataByIndex(int Index);  // null if the fridge does not hold it
bool IsQueued(const FoodData& food);
void TakeOutOfQueue(int index);
void TakeOutOfFridge(const FoodData& food);  // and out of the queue

bool IsTooFullFor(const FoodData& food);
// The food leaves the fridge once the meal's minutes have passed. The caller must hold on to it meanwhile.
void EatFromFridge(FoodData& food);

// Satiety has fallen to the level that the player set.
bool IsTimeToEat();
// Eats whatever is next until half full, and then as long as the next food fits.
void EatFromQueue();

}  // namespace oneroom
