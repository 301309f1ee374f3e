/*
 * Sends cash movements through SetMoney, which refreshes the display, counts spending and can end
 * the run.
 */
#include "core/payment.h"

#include "core/panels/prompt.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/statistics_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"

namespace oneroom {

void ChangeCash(float change) { GameData::ChangJing.SetMoney(GameData::ChangJing.Money() + change); }

// The exact price is enough: paying it leaves 0, and only a balance below zero ends the run.
bool CanAfford(float price) { return GameData::ChangJing.Money() >= price; }

// Does not ask CanAfford itself: a price above the cash takes the balance below zero.
void Pay(float price) {
  if (price > 0) ChangeCash(-price);
}

void ShowNotEnoughCash() { ShowNotice(GameText(game_text::kNotEnoughCash)); }

void Earn(float amount) {
  if (amount <= 0) return;
  ChangeCash(amount);
  GameData::TongJi.ZongShouRu += amount;
}

}  // namespace oneroom
