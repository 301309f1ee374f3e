/*
 * Keeps the row of a work in progress up to date and offers the shared ways to describe it.
 * XianShiXinXi writes progress and hours, then hands over to the derived row's Describe, which
 * picks one of the helpers here or writes its own text.
 */
#include "careers/frame/work_row.h"

#include <utility>

#include "careers/frame/game_parts.h"
#include "careers/frame/labels.h"
#include "core/settings/settings_screen.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/tooltips/tips.h"
#include "core/wording.h"
#include "platform/numbers.h"

namespace oneroom {

WorkRow::WorkRow(std::shared_ptr<const WorkData> work, const WorkLook& look)
    : WorkCard(std::move(work), look),
      GongZuoButton(this, "GongZuoButton", GameUi(game_ui::kWork), [this] { DianJiGongZuo(); }),
      FaBuButton(this, "FaBuButton", GameUi(game_ui::kRelease), nullptr),
      WanJieButton(this, "WanJieButton", GameUi(game_ui::kFinish), nullptr),
      QuXiaoButton(this, "QuXiaoButton", [this] {
        SettingController::PlayButtonSound();
        DianJiChaButton();
      }) {
  // Both stay hidden unless a row asks for them, as OfferChapter does.
  FaBuButton.SetShown(false);
  WanJieButton.SetShown(false);
}

void WorkRow::XianShiXinXi() {
  JinDuText.SetText(Percent(work()->JinDu(), 1));
  JinDuTiao.SetFill(work()->JinDu());
  DanCiWorkTimeText.SetText(HoursText(work()->DanCiGongZuoTime()));
  // This must come before Describe, which may hide the button again for work that has to wait.
  GongZuoButton.SetShown(!work()->IsDone());
  Describe();
}

void WorkRow::DescribeCommission(const CommissionWork& work) {
  MiaoShuText.SetText(Lines({Deadline(work) + kGap + PayAndPenalty(work), HoursLeft(work), PopularityGain(work)}));
}

void WorkRow::DescribeContestEntry(int contest_name_row) {
  MiaoShuText.SetText(Lines({EnteredIn(contest_name_row), HoursLeft(*work())}));
}

void WorkRow::DescribeSerial(const Serial& serial, std::optional<int> chapters_scripted) {
  std::string chapters = Spaced(game_ui::kCurrentChapter, std::to_string(serial.ZhangJieNum()));
  // The test is for presence, not value: a count of 0 is still written, and an absent one leaves
  // the part out.
  if (chapters_scripted) chapters += kGap + Spaced(game_ui::kChaptersScripted, std::to_string(*chapters_scripted));
  MiaoShuText.SetText(Lines({chapters + kGap + Charging(serial), HoursLeft(*work())}));
}

void WorkRow::DescribeArtOrMusicOfGame(bool is_outsourced, const std::string& tier_name) {
  MiaoShuText.SetText(
      Lines({GameUi(game_ui::kDesignComesFirst), GameUi(game_ui::kOutsourcing) + tier_name, HoursLeft(*work())}));
  // Hiding is enough here, since each refresh first shows the button again while hours are left.
  if (is_outsourced || !IsDesignDone(*work())) GongZuoButton.SetShown(false);
  QuXiaoButton.SetShown(false);
}

// Release takes the place of the work button once the hours are done. Finishing stays visible but
// disabled until it is allowed, so that its tip can still be read.
void WorkRow::OfferChapter(bool can_finish, int finish_tip) {
  FaBuButton.SetShown(work()->IsDone());
  WanJieButton.SetShown(true);
  WanJieButton.SetEnabled(can_finish);
  SetTip(WanJieButton, finish_tip);
}

void WorkRow::WaitFor(bool is_ready, int tip) {
  GongZuoButton.SetEnabled(is_ready);
  SetTip(GongZuoButton, tip);
  // The reason is written out only beside a visible button, so the button's visibility must be
  // settled before this call. An empty text clears an old reason.
  GongZuoTips.SetText(!is_ready && GongZuoButton.shown() ? GameText(tip) : "");
}

}  // namespace oneroom
