/*
 * Measures the room in the shared warehouse and collects its rent. A rent of 0 passes silently.
 */
#include "careers/frame/warehouse.h"

#include "careers/pages.h"
#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/text.h"

namespace oneroom {

int RoomLeft(int level) { return PlayerData::GetChuBanCangKuRongLiang(level) - GameData::Player.GetZongKuCun(); }

void PlayerData::ShouQuChuBanCangKuZuJin() {
  const int rent = GetChuBanCangKuZuJin(ChuBanCangKuLevel);
  if (rent == 0) return;
  if (CanAfford(static_cast<float>(rent))) {
    Pay(static_cast<float>(rent));
    PostToFeed(Fill(GameText(game_text::kWarehouseRentPaid), {{"[m]", rent}}));
  } else {
    // Rent is paid in full or not at all. Failing to pay costs the level and the whole stock, and
    // both are gone before the pages are redrawn.
    ChuBanCangKuLevel = 0;
    QingKongAllKuCun();
    PostToFeed(GameText(game_text::kWarehouseLost));
    RefreshCareerPages();
  }
}

}  // namespace oneroom
