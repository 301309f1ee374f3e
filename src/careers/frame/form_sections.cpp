/*
 * Turns the toggles of a form into choices. Neither list stores its selection: Picked and Chosen
 * read it from the toggles each time. A click ends in Changed, which plays the sound and tells the
 * owner through on_changed. PickList first undoes a pick beyond the limit, while OptionList relies
 * on its toggle group to keep one option on.
 */
#include "careers/frame/form_sections.h"

#include <algorithm>
#include <utility>

#include "core/panels/prompt.h"
#include "core/settings/settings_screen.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/text.h"

namespace oneroom {

FormSection::FormSection(std::string name, std::string_view heading, std::string_view hint)
    : Row(std::move(name)), NameText(this, "NameText", heading), MiaoShuText(this, "MiaoShuText", hint) {}

void FormSection::Changed() const {
  SettingController::PlayToggleSound();
  on_changed();
}

PickList::PickList(std::string name, const PickRule& rule)
    : FormSection(std::move(name), GameUi(rule.heading), Fill(GameUi(rule.hint), {{"[n]", rule.most}})),
      QuJieSuoButton(this, "QuJieSuoButton", GameUi(game_ui::kGoUnlock), nullptr),
      rule_(rule),
      LockedText(this, "LockedText", GameUi(game_ui::kUnlockFirst)) {
  QuJieSuoButton.SetShown(false);
  for (const int id : rule.ids) {
    ui::Toggle& toggle = Content.Add(id, rule.career.AbilityName(id), nullptr).ThisToggle;
    // Set after the toggle exists, since the handler needs that very toggle to undo a pick. It
    // holds a reference, so the row must stay in place.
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
  // With a fewest of 5, the text shows at 4 unlocked abilities and goes at 5.
  LockedText.SetShown(unlocked < rule_.fewest);
}

void PickList::Reset() {
  for (Cell* cell : Content.rows()) cell->ThisToggle.SetOn(false);
}

void PickList::DianJiCell(ui::Toggle& toggle) {
  // The new pick is already counted here: with a most of 5, the sixth makes 6 and is switched off
  // again.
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
    // The size before the addition serves as the id, so the options count from 0 and Chosen
    // returns a position in `options`.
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

// The usual option must be a valid position in the list. Switching it on is enough, as the group
// switches off the others.
void OptionList::Reset() { Content[static_cast<std::size_t>(usual_)].ThisToggle.SetOn(true); }

}  // namespace oneroom
