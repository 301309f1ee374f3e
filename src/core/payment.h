#pragma once

namespace oneroom {

bool CanAfford(float price);
void Pay(float price);
void ShowNotEnoughCash();

// Adds to the cash and to the run's income.
void Earn(float amount);

}  // namespace oneroom
