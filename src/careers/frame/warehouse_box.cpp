/*
 * Shows the warehouse's level, stock, capacity and rent, and lets the player move it one level up
 * or down. Both buttons end in SetLevel, which stores the level and rewrites the box from the
 * player's record.
 */
#include "careers/frame/warehouse_box.h"

#include "careers/frame/warehouse.h"
#include "core/panels/prompt.h"
#include "core/payment.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/tooltips/tips.h"
#include "platform/text.h"

namespace oneroom {

WarehouseBox::WarehouseBox(ui::Element* page)
    : Group(page, "CangKu"),
      CangKuShengJiButton(this, "CangKuShengJiButton", GameUi(game_ui::kUpgrade), [this] { ShengJiCangKu(); }),
      CangKuJiangJiButton(this, "CangKuJiangJiButton", GameUi(game_ui::kDowngrade), [this] { JiangJiCangKu(); }) {
  SetTip(CangKuText, game_text::kWarehouseTip);
  SetTip(CangKuShengJiButton, game_text::kWarehouseUpTip);
  SetTip(CangKuJiangJiButton, game_text::kWarehouseDownTip);
}

void WarehouseBox::CangKuMiaoShuUpdate() {
  const int level = GameData::Player.ChuBanCangKuLevel;
  CangKuText.SetText(Fill(GameUi(game_ui::kWarehouse), {{"[hc]", "\n"},
                                                        {"[level]", level},
                                                        {"[n1]", GameData::Player.GetZongKuCun()},
                                                        {"[n2]", PlayerData::GetChuBanCangKuRongLiang(level)},
                                                        {"[m]", PlayerData::GetChuBanCangKuZuJin(level)}}));
  // At either end of the range the button that would leave it is hidden; the handlers test the
  // same bounds themselves.
  CangKuShengJiButton.SetShown(level < PlayerData::ChuBanCangKuMaxLevel);
  CangKuJiangJiButton.SetShown(level > 0);
}

void WarehouseBox::ShengJiCangKu() {
  SettingController::PlayButtonSound();
  if (GameData::Player.ChuBanCangKuLevel >= PlayerData::ChuBanCangKuMaxLevel) return;
  const int level = GameData::Player.ChuBanCangKuLevel + 1;
  // An upgrade costs one rent of the level being reached, not of the present one, and is paid
  // before the level changes.
  const auto rent = static_cast<float>(PlayerData::GetChuBanCangKuZuJin(level));
  if (!CanAfford(rent)) return ShowNotEnoughCash();
  Pay(rent);
  SetLevel(level);
}

void WarehouseBox::JiangJiCangKu() {
  SettingController::PlayButtonSound();
  if (GameData::Player.ChuBanCangKuLevel <= 0) return;
  const int level = GameData::Player.ChuBanCangKuLevel - 1;
  // A perfect fit is allowed: 500 copies may move into room for 500, but 501 give -1 and are
  // refused. Going down costs and refunds nothing.
  if (RoomLeft(level) < 0) return ShowNotice(GameText(game_text::kStockDoesNotFit));
  SetLevel(level);
}

void WarehouseBox::SetLevel(int level) {
  // Stored first, because the update below reads the level back from the player.
  GameData::Player.ChuBanCangKuLevel = level;
  CangKuMiaoShuUpdate();
  TipsController::GetInstance().Exit();  // it spoke of the level that has now been reached
}

}  // namespace oneroom
