#include "careers/frame/warehouse.h"

#include "careers/pages.h"
#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Rows of Game_Text.
constexpr int kRentPaid = 431;
constexpr int kWarehouseLost = 432;

}  // namespace

int RoomLeft(int level) { return PlayerData::GetChuBanCangKuRongLiang(level) - GameData::Player.GetZongKuCun(); }

void PlayerData::ShouQuChuBanCangKuZuJin() {
  const int rent = GetChuBanCangKuZuJin(ChuBanCangKuLevel);
  if (rent == 0) return;
  if (CanAfford(static_cast<float>(rent))) {
    Pay(static_cast<float>(rent));
    PostToFeed(Fill(GameText(kRentPaid), {{"[m]", rent}}));
  } else {
    ChuBanCangKuLevel = 0;
    QingKongAllKuCun();
    PostToFeed(GameText(kWarehouseLost));
    RefreshCareerPages();
  }
}

}  // namespace oneroom
