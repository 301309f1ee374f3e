#pragma once

namespace oneroom {

// Up or down. It is no income, but a fall counts as spending.
void ChangeCash(float change);

bool CanAfford(float price);
void Pay(float price);
void ShowNotEnoughCash();

// Adds to the cash and to the run's income.
void Earn(float amount);

}  // namespace oneroom
