#pragma once

namespace oneroom {

bool CanAfford(float price);
void Pay(float price);
void ShowNotEnoughCash();

// Adds a prize to the cash and to the run's income.
void CollectPrize(int money);

}  // namespace oneroom
