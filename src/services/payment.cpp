/*
 * Reads and changes the cash in GameData::ChangJing for the services that charge or reward the
 * player.
 */
#include "services/payment.h"

#include "core/panels/prompt.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"

namespace oneroom {
namespace {

constexpr int kNotEnoughCash = 101;  // Game_Text

}  // namespace

bool CanAfford(float price) { return GameData::ChangJing.Money() >= price; }

void Pay(float price) {
  // A price of zero or less is ignored, so a negative one cannot add cash. Whether the cash
  // suffices is for the caller to ask first.
  if (price > 0) GameData::ChangJing.SetMoney(GameData::ChangJing.Money() - price);
}

void ShowNotEnoughCash() { ShowNotice(GameText(kNotEnoughCash)); }

void CollectPrize(int money) {
  if (money <= 0) return;
  GameData::ChangJing.SetMoney(GameData::ChangJing.Money() + static_cast<float>(money));
  GameData::TongJi.ZongShouRu += static_cast<float>(money);
}

}  // namespace oneroom
