/*
 * Shows the terms of a commission and takes it on at a click. XianShiXinXi writes the terms and
 * enables the button only if NengFouJieGao allows it. The click passes the offer to Commissions,
 * then refreshes the pages.
 */
#include "careers/frame/offer_row.h"

#include <utility>

#include "careers/frame/labels.h"
#include "careers/pages.h"
#include "core/panels/prompt.h"
#include "core/settings/settings_screen.h"
#include "core/sounds.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/sound.h"

namespace oneroom {

// The card gets the offer before it is moved into DataInThis, because bases are built before
// members.
template <class Work>
OfferRow<Work>::OfferRow(const Commissions<Work>& commissions, std::shared_ptr<Work> offer, const WorkLook& look)
    : WorkCard(offer, look),
      commissions_(commissions),
      DataInThis(std::move(offer)),
      JieGaoButton(this, "JieGaoButton", GameUi(look.kind), [this] { DianJiJieGao(); }) {
  TypeText.SetShown(false);
}

template <class Work>
void OfferRow<Work>::XianShiXinXi() {
  const Work& offer = *DataInThis;
  MiaoShuText.SetText(
      Lines({GameUi(game_ui::kAttributesRequired) + offer.ShuXingYaoQiu(),
             GameUi(game_ui::kAbilitiesRequired) + offer.EWaiYaoQiu(), Workload(offer.Time) + kGap + Deadline(offer),
             PayAndPenalty(offer) + kGap + PopularityGain(offer)}));
  JieGaoButton.SetEnabled(offer.NengFouJieGao());
}

template <class Work>
void OfferRow<Work>::DianJiJieGao() {
  SettingController::PlayButtonSound();
  // Accept sets no limit of its own, so the room must be checked first.
  if (commissions_.career.IsFull()) return ShowNotice(GameText(game_text::kWorksFull));
  // The row's own pointer keeps the offer alive while Accept erases it from the list.
  commissions_.Accept(DataInThis);
  PlaySound(kNewWorkSound);
  RefreshCareerPages();
}

template class OfferRow<HuiHuaWorkData>;
template class OfferRow<YinYueWorkData>;

}  // namespace oneroom
