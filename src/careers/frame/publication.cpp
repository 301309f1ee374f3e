/*
 * Draws the row of a work that can be sold in print and carries out its three buttons. A work is
 * first published for a fee; from then on the publish button gives way to those that print or
 * destroy a run of copies. Each handler changes the work's own record, which the row shares with
 * its other owners, and then refreshes the career pages. A refused click leaves the record and the
 * cash as they were.
 */
#include "careers/frame/publication.h"

#include <algorithm>
#include <utility>

#include "careers/frame/earnings.h"
#include "careers/frame/labels.h"
#include "careers/frame/warehouse.h"
#include "careers/pages.h"
#include "core/panels/prompt.h"
#include "core/payment.h"
#include "core/settings/settings_screen.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

namespace {

constexpr int kRun = PlayerData::DanCiYinShuaXiaoHuiNum;

// With no picks left, the WorkCard constructor adds no rows of tags.
WorkLook WithoutPicks(WorkLook look) {
  look.picks.clear();
  return look;
}

}  // namespace

// The texts show one decimal, while the unrounded unit cost is kept for the charge in
// DianJiYinShua.
Edition BookEdition(const std::string& size, float unit_cost, float price) {
  return {.terms = size + kWideGap + Fill(GameUi(game_ui::kCostOfCopy), {{"[m]", Fixed(unit_cost, 1)}}) + kWideGap +
                   Fill(GameUi(game_ui::kPriceOfCopy), {{"[m]", Fixed(price, 1)}}),
          .unit_cost = unit_cost,
          .print_label = game_ui::kPrint};
}

// The base class gets its own share of the work before the pointer is moved into DataInThis. The
// print button reads its label from edition_, so edition_ must stay declared ahead of it.
PublicationRow::PublicationRow(std::shared_ptr<PrintableWork> work, WorkLook look, Edition edition)
    : WorkCard(work, WithoutPicks(std::move(look))),
      DataInThis(std::move(work)),
      edition_(std::move(edition)),
      ChuBanButton(this, "ChuBanButton", GameUi(game_ui::kPublish), [this] { DianJiChuBan(); }),
      YinShuaButton(this, "YinShuaButton", GameUi(edition_.print_label), [this] { DianJiYinShua(); }),
      XiaoHuiButton(this, "XiaoHuiButton", GameUi(game_ui::kDestroy), [this] { DianJiXiaoHui(); }) {}

void PublicationRow::XianShiXinXi() {
  const PrintableWork& work = *DataInThis;
  MiaoShuText.SetText(Lines({edition_.terms, Labelled(game_ui::kStock, work.KuCunNum) + kWideGap +
                                                 Labelled(game_ui::kCopiesSold, work.ZongXiaoLiangNum)}));
  ChuBanDayText.SetText(work.isChuBan ? Dated(game_ui::kPublishedOn, work.ChuBanDay) : GameUi(game_ui::kUnpublished));
  ChuBanButton.SetShown(!work.isChuBan);
  YinShuaButton.SetShown(work.isChuBan);
  XiaoHuiButton.SetShown(work.isChuBan);
}

void PublicationRow::DianJiChuBan() {
  SettingController::PlayButtonSound();
  if (!CanAfford(PlayerData::ChuBanFei)) return ShowNotEnoughCash();
  Invest(PlayerData::ChuBanFei);
  DataInThis->isChuBan = true;
  DataInThis->ChuBanDay = GameData::ChangJing.DayNum();
  RefreshCareerPages();
}

void PublicationRow::DianJiYinShua() {
  SettingController::PlayButtonSound();
  const float cost = edition_.unit_cost * kRun;
  if (!CanAfford(cost)) return ShowNotEnoughCash();
  // A run goes in whole or not at all. Cash is tested first, so a player short of both cash and
  // room hears about the cash, and nothing is charged until both tests pass.
  if (RoomLeft(GameData::Player.ChuBanCangKuLevel) < kRun) return ShowNotice(GameText(game_text::kRunDoesNotFit));
  Invest(cost);
  DataInThis->KuCunNum += kRun;
  RefreshCareerPages();
}

void PublicationRow::DianJiXiaoHui() {
  SettingController::PlayButtonSound();
  // Sales can leave less than a full run in stock; the floor of 0 then clears the rest instead of
  // going negative. No money comes back.
  DataInThis->KuCunNum = std::max(DataInThis->KuCunNum - kRun, 0);
  RefreshCareerPages();
}

std::string PublicationTerms(int label, int chapters_needed) {
  return Fill(GameUi(label), {{"[hc]", "\n"}, {"[m]", PlayerData::ChuBanFei}, {"[n]", kRun}, {"[z]", chapters_needed}});
}

}  // namespace oneroom
