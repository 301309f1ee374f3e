/*
 * Runs a form from its first choice to the new work. A derived form adds its pick and option
 * lists, whose changes all lead to Refresh, which updates the picks and the preview. The button
 * leads to DianJiXinZeng, which leaves the starting of the work to the derived Create and clears
 * the form only if that succeeds. Create can refuse through CheckTitleAndPicks or Refuse, which
 * show a notice and return false.
 */
#include "careers/frame/creation_form.h"

#include <algorithm>
#include <utility>

#include "careers/frame/labels.h"
#include "core/panels/prompt.h"
#include "core/sounds.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/typing/input_checks.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace oneroom {

namespace {

constexpr int kTitleLimit = 32;  // twelve Chinese characters, as InputController counts
constexpr int TiCaiXuanZeMaxNum = 5;

// The fewest and the most are equal, so exactly five subjects are needed: PickList undoes a sixth,
// and CheckEnough refuses four.
constexpr PickRule kSubjectRule{.career = kWriting,
                                .ids = kTiCaiId,
                                .fewest = TiCaiXuanZeMaxNum,
                                .most = TiCaiXuanZeMaxNum,
                                .heading = game_ui::kSubjects,
                                .hint = game_ui::kPickSubjectsHint,
                                .too_many = game_text::kTooManySubjects,
                                .too_few = game_text::kTooFewSubjects};

}  // namespace

CreationForm::CreationForm(std::string name, int kind_label, std::string_view note)
    : Row(std::move(name)),
      kind_(GameUi(kind_label)),
      BiaoTiText(this, "BiaoTiText", GameUi(game_ui::kWorkTitle)),
      ZiDingYiBiaoTi(this, "ZiDingYiBiaoTi", GameUi(game_ui::kTitlePlaceholder), kTitleLimit,
                     [this] { InputController::check(ZiDingYiBiaoTi); }),
      XinZengShuoMingText(this, "XinZengShuoMingText", note),
      XinZengButton(this, "XinZengButton", GameUi(game_ui::kCreate), [this] { DianJiXinZeng(); }) {}

// Preview is virtual: called from this class's constructor, it would give the empty text of the
// base and not the derived form's.
void CreationForm::Refresh() {
  for (PickList* picks : Picks.rows()) picks->Refresh();
  JieGuoXianShiText.SetText(Preview());
}

PickList& CreationForm::AddPicks(std::string name, const PickRule& rule) {
  PickList& picks = Picks.Add(std::move(name), rule);
  // The handler holds this form's address, so the form must not move once it has a section.
  picks.on_changed = [this] { Refresh(); };
  return picks;
}

PickList& CreationForm::AddSubjects() { return AddPicks("TiCai", kSubjectRule); }

OptionList& CreationForm::AddOptions(std::string name, std::string_view heading, std::string_view hint,
                                     const std::vector<std::string>& options, int usual) {
  OptionList& list = Options.Add(std::move(name), heading, hint, options, usual);
  list.on_changed = [this] { Refresh(); };
  return list;
}

OptionList& CreationForm::AddFreeOrPaid(int usual) {
  return AddOptions("FeiYong", GameUi(game_ui::kChargingChoice), GameUi(game_ui::kChargingHint),
                    {GameUi(game_ui::kFree), GameUi(game_ui::kPaid)}, usual);
}

bool CreationForm::CheckTitleAndPicks() const {
  if (title().empty()) return Refuse(game_text::kNoTitle);
  // Stops at the first list with too few picks, so the player gets one notice at a time.
  return std::ranges::all_of(Picks.rows(), &PickList::CheckEnough);
}

bool CreationForm::Refuse(int notice) {
  ShowNotice(GameText(notice));
  return false;
}

void CreationForm::DianJiXinZeng() {
  // After a refusal nothing is cleared, and the player can correct the same input.
  if (!Create()) return;
  PlaySound(kNewWorkSound);
  ZiDingYiBiaoTi.SetText("");
  for (PickList* picks : Picks.rows()) picks->Reset();
  for (OptionList* options : Options.rows()) options->Reset();
  // Comes last, so that the listener finds the form already reset.
  on_created();
}

std::string CopyCostAndPrice(int label, float cost, float price, int decimals) {
  // The row places the two figures by their marks, so a translation may put the price first.
  return Fill(GameUi(label), {{"[m1]", Fixed(cost, decimals)}, {"[m2]", Fixed(price, decimals)}});
}

}  // namespace oneroom
