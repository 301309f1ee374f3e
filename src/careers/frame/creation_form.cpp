#include "careers/frame/creation_form.h"

#include <algorithm>
#include <utility>

#include "careers/frame/labels.h"
#include "core/panels/input_checks.h"
#include "core/panels/prompt.h"
#include "core/settings/settings_screen.h"
#include "core/sounds.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Game_UI
constexpr int kGoUnlock = 3034;
constexpr int kTitlePlaceholder = 4001;
constexpr int kTitle = 4003;
constexpr int kCharging = 4005;
constexpr int kChargingHint = 4006;
constexpr int kCreate = 4009;
constexpr int kUnlockFirst = 21031;

constexpr int kNoTitle = 109;  // Game_Text

constexpr int kTitleLimit = 32;  // twelve Chinese characters, as InputController counts
constexpr int TiCaiXuanZeMaxNum = 5;

constexpr PickRule kSubjectRule{.career = kWriting,
                                .ids = kTiCaiId,
                                .fewest = TiCaiXuanZeMaxNum,
                                .most = TiCaiXuanZeMaxNum,
                                .heading = career_label::kSubjects,
                                .hint = 4004,
                                .too_many = 108,
                                .too_few = 110};

}  // namespace

FormSection::FormSection(std::string name, std::string_view heading, std::string_view hint)
    : Row(std::move(name)), NameText(this, "NameText", heading), MiaoShuText(this, "MiaoShuText", hint) {}

void FormSection::Changed() const {
  SettingController::PlayToggleSound();
  on_changed();
}

PickList::PickList(std::string name, const PickRule& rule)
    : FormSection(std::move(name), GameUi(rule.heading), Fill(GameUi(rule.hint), {{"[n]", rule.most}})),
      QuJieSuoButton(this, "QuJieSuoButton", GameUi(kGoUnlock), nullptr),
      rule_(rule),
      LockedText(this, "LockedText", GameUi(kUnlockFirst)) {
  QuJieSuoButton.SetShown(false);
  for (const int id : rule.ids) {
    ui::Toggle& toggle = Content.Add(id, rule.career.AbilityName(id), nullptr).ThisToggle;
    toggle.on_changed = [this, &toggle] { DianJiCell(toggle); };
  }
}

std::vector<int> PickList::Picked() const {
  std::vector<int> ids;
  for (const Cell* cell : Content.rows()) {
    if (cell->ThisToggle.on()) ids.push_back(cell->id);
  }
  return ids;
}

bool PickList::CheckEnough() const {
  if (std::ssize(Picked()) >= rule_.fewest) return true;
  ShowNotice(Fill(GameText(rule_.too_few), {{"[n]", rule_.fewest}}));
  return false;
}

void PickList::Refresh() {
  for (Cell* cell : Content.rows()) cell->ThisToggle.SetEnabled(rule_.career.HasUnlocked(cell->id));
  const auto unlocked = std::ranges::count_if(rule_.ids, [this](int id) { return rule_.career.HasUnlocked(id); });
  LockedText.SetShown(unlocked < rule_.fewest);
}

void PickList::Reset() {
  for (Cell* cell : Content.rows()) cell->ThisToggle.SetOn(false);
}

void PickList::DianJiCell(ui::Toggle& toggle) {
  if (std::ssize(Picked()) > rule_.most) {
    toggle.SetOn(false);
    ShowNotice(GameText(rule_.too_many));
  }
  Changed();
}

OptionList::OptionList(std::string name, std::string_view heading, std::string_view hint,
                       const std::vector<std::string>& options, int usual)
    : FormSection(std::move(name), heading, hint), usual_(usual) {
  for (const std::string& label : options) {
    Content.Add(static_cast<int>(Content.size()), label, &group_).ThisToggle.on_changed = [this] { Changed(); };
  }
  Reset();
}

int OptionList::Chosen() const {
  for (const Cell* cell : Content.rows()) {
    if (cell->ThisToggle.on()) return cell->id;
  }
  return usual_;
}

void OptionList::Reset() { Content[static_cast<std::size_t>(usual_)].ThisToggle.SetOn(true); }

CreationForm::CreationForm(std::string name, int kind_label, std::string_view note)
    : Row(std::move(name)),
      kind_(GameUi(kind_label)),
      BiaoTiText(this, "BiaoTiText", GameUi(kTitle)),
      ZiDingYiBiaoTi(this, "ZiDingYiBiaoTi", GameUi(kTitlePlaceholder), kTitleLimit,
                     [this] { InputController::check(ZiDingYiBiaoTi); }),
      XinZengShuoMingText(this, "XinZengShuoMingText", note),
      XinZengButton(this, "XinZengButton", GameUi(kCreate), [this] { DianJiXinZeng(); }) {}

void CreationForm::Refresh() {
  for (PickList* picks : Picks.rows()) picks->Refresh();
  JieGuoXianShiText.SetText(Preview());
}

PickList& CreationForm::AddPicks(std::string name, const PickRule& rule) {
  PickList& picks = Picks.Add(std::move(name), rule);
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
  return AddOptions("FeiYong", GameUi(kCharging), GameUi(kChargingHint),
                    {GameUi(career_label::kFree), GameUi(career_label::kPaid)}, usual);
}

bool CreationForm::CheckTitleAndPicks() const {
  if (title().empty()) return Refuse(kNoTitle);
  return std::ranges::all_of(Picks.rows(), &PickList::CheckEnough);
}

bool CreationForm::Refuse(int notice) {
  ShowNotice(GameText(notice));
  return false;
}

void CreationForm::DianJiXinZeng() {
  if (!Create()) return;
  PlaySound(kNewWorkSound);
  ZiDingYiBiaoTi.SetText("");
  for (PickList* picks : Picks.rows()) picks->Reset();
  for (OptionList* options : Options.rows()) options->Reset();
  on_created();
}

std::string CopyCostAndPrice(int label, float cost, float price, int decimals) {
  return Fill(GameUi(label), {{"[m1]", Fixed(cost, decimals)}, {"[m2]", Fixed(price, decimals)}});
}

}  // namespace oneroom
