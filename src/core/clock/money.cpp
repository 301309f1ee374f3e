/*
 * Changes the run's cash and settles its bills. A bill names its cause of ruin before it pays
 * through SetMoney, since in the game scene a balance below zero ends the run at once.
 */
#include <utility>

#include "core/apartment/money_sound.h"
#include "core/apartment/status_display.h"
#include "core/feed/feed.h"
#include "core/game_over/game_over.h"
#include "core/hooks.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/statistics_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/wording.h"
#include "platform/text.h"

namespace oneroom {

void ChangJingData::SetMoney(float value) {
  // A fall from 500 to 380 gives 120; a rise gives a negative number, which the spending total
  // skips.
  const float spent = std::exchange(money, value) - value;
  if (!InGameScene()) return;
  GameTextManager::GetInstance().XianJinUpdate();
  hooks::CashChanged();
  MoneySound::GetInstance().PlayMoneySound();
  if (spent > 0) GameData::TongJi.ZongZhiChu += spent;
  if (money < 0) GameToEndController::GetInstance().DaKaiToEnd();
}

void ChangJingData::KouChuZongShengHuoFei(int months) {
  // ShuiFei and DianFei are running amounts, added once whatever months is and cleared below.
  const float total =
      ShuiFei + static_cast<float>(months * BroadbandFeiMonth()) + DianFei + static_cast<float>(months * HouseRent());
  PostToFeed(Fill(GameText(game_text::kBillsPaid), {{"*", AmountText(total)}}));
  // Must precede SetMoney, which ends the run with whichever cause was written last.
  if (GameToEndController* trigger = GameToEndController::Find()) {
    trigger->ThisEndTextType = EndTextType::JiaoGeZhongFeiYongPoChan;
  }
  if (total > 0) SetMoney(money - total);
  ShuiFei = 0;
  DianFei = 0;
}

}  // namespace oneroom
