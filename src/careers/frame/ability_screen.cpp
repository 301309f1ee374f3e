/*
 * Shows a career's abilities in sections and unlocks them for attribute points. Opening the panel
 * rewrites the point bars and the cells; tapping a cell checks the free points and asks for
 * confirmation, and RunConfirmed then calls JieSuoNengLiChengGong to add the id. The id travels
 * between those two steps in DangQianJieSuoNengLiId. Styles and themes are paid for in points,
 * while techniques come from courses and cannot be unlocked here.
 */
#include "careers/frame/ability_screen.h"

#include <algorithm>
#include <utility>

#include "careers/pages.h"
#include "core/panels/prompt.h"
#include "core/records/effect_texts.h"
#include "core/settings/settings_screen.h"
#include "core/sounds.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace oneroom {

namespace {

// Covers 2000 to 3000 with both ends included: 1999 is still a style and 3001 already a theme.
bool IsTechnique(int id) { return !IsStyle(id) && !IsTheme(id); }

}  // namespace

// The button keeps a reference to the screen, so a cell must not outlive it. Cells live in the
// screen's own Sections list.
AbilityScreen::Cell::Cell(AbilityScreen& screen, int id, std::string requirement)
    : Row(std::to_string(id)),
      id(id),
      requirement(std::move(requirement)),
      JieSuoButton(this, "JieSuoButton", [&screen, id] { screen.DianJiJieSuo(id); }) {}

AbilityScreen::Points::Points(Attribute attribute) : attribute(attribute), Icon(this, "Icon", IconOf(attribute)) {}

void AbilityScreen::Points::XianShiXinXi() {
  const int tied_up = GameData::Player.NengLiZhanYongNum(attribute);
  const int total = GameData::Player.Total(attribute);
  NumText.SetText(NameOf(attribute) + Spaced(game_ui::kColon, std::to_string(tied_up) + "/" + std::to_string(total)));
  // The max keeps a total of zero from dividing by zero, and the min keeps the bar within its
  // length. 30 points of 40 fill 0.75; 5 points of 0 give 5 / 1, cut to 1.
  Bar.SetFill(std::min(static_cast<float>(tied_up) / static_cast<float>(std::max(total, 1)), 1.0f));
}

AbilityScreen::AbilityScreen(const std::string& name, const Career& career, QueRenIndex confirmation)
    : SceneObject(name + "NengLiController"),
      career_(career),
      confirmation_(confirmation),
      JieMian(this, name + "NengLiJieMian", GameUi(game_ui::kUnlockAbilities)),
      ShuoMingText(&JieMian, "ShuoMingText", GameUi(game_ui::kHowUnlockingWorks)) {
  // Writing has an empty cost column, so its screen shows the creativity points alone.
  if (!career.cost_column.empty()) PointsContent.Add(career.attribute);
  PointsContent.Add(Attribute::ChuangYi);
  JieMian.on_show = [this] { DaKaiJieMian_Qian(); };
}

void AbilityScreen::AddAbilities(int heading, std::span<const int> ids, LockedLine locked) {
  Section& section = Sections.Add();
  section.NameText.SetText(GameUi(heading));
  // The list must not be empty, as front() needs an element. The first id speaks for the whole
  // section: the heading states its cost and attribute, so the ids passed together should agree in
  // both.
  if (const int first = ids.front(); !IsTechnique(first)) {
    section.JieSuoShuoMingText.SetText(
        Fill(GameUi(game_ui::kCostOfEachUnlock), {{"[num]", CostOf(first)}, {"[name]", NameOf(PaidFrom(first))}}));
  }
  for (const int id : ids) {
    std::string line;
    if (locked == LockedLine::kCost) line = Requirement(id);
    if (locked == LockedLine::kSaysLocked) line = GameUi(game_ui::kAbilityLocked);
    section.Content.Add(*this, id, std::move(line));
  }
}

// Techniques have no cost in points, and the callers here turn them away before asking for one.
int AbilityScreen::CostOf(int id) const {
  return career_.abilities.Int(id, IsStyle(id) ? career_.cost_column : "js_chuangyi");
}

std::string AbilityScreen::Requirement(int id) const {
  if (!IsTechnique(id)) return Spaced(game_ui::kNeeds, NameOf(PaidFrom(id)) + std::to_string(CostOf(id)));
  const int course = career_.abilities.Int(id, "js_kecheng");
  return Fill(GameUi(game_ui::kTaughtByCourse), {{"*", NameIn(LocalizationData::Game_KeCheng_Name_csv, course)}});
}

void AbilityScreen::XianShiXinXi(Cell& cell) const {
  const bool unlocked = career_.HasUnlocked(cell.id);
  const std::string& name = career_.AbilityName(cell.id);
  cell.NameText.SetText(unlocked ? GainText(name) : name);
  cell.MiaoShuText.SetText(unlocked ? GameUi(game_ui::kAbilityUnlocked) : cell.requirement);
  cell.SuoImg.SetShown(!unlocked);
  // A technique's button stays enabled even when unlocked; a tap on it ends at the early return in
  // DianJiJieSuo.
  cell.JieSuoButton.SetEnabled(!unlocked || IsTechnique(cell.id));
}

void AbilityScreen::DaKaiJieMian_Qian() {
  for (Points* points : PointsContent.rows()) points->XianShiXinXi();
  for (const Section* section : Sections.rows()) {
    for (Cell* cell : section->Content.rows()) XianShiXinXi(*cell);
  }
}

void AbilityScreen::DianJiJieSuo(int id) {
  SettingController::PlayButtonSound();
  // Noted before any check, because the confirmation carries only an index and no ability id.
  DangQianJieSuoNengLiId = id;
  if (career_.HasUnlocked(id) || IsTechnique(id)) return;
  const PlayerData& player = GameData::Player;
  // Points tied up by earlier unlocks still count in the total, so they are taken off here. With
  // 50 in all and 30 tied up, 20 are free, and a cost of exactly 20 is still accepted.
  const int free_points = player.Total(PaidFrom(id)) - player.NengLiZhanYongNum(PaidFrom(id));
  if (free_points < CostOf(id)) return ShowNotice(GameText(game_text::kTooFewPoints));
  AskToConfirm(Fill(GameText(game_text::kConfirmUnlock), {{"*", career_.AbilityName(id)}}), confirmation_);
}

void AbilityScreen::JieSuoNengLiChengGong() {
  const int id = DangQianJieSuoNengLiId;
  // Zero means nothing has been tapped yet. The second test keeps an id from entering the list
  // twice if the confirmation arrives again. career_ is const, but unlocked is a reference, so
  // this writes to the player's own list.
  if (id != 0 && !career_.HasUnlocked(id)) career_.unlocked.push_back(id);
  DaKaiJieMian_Qian();
  PlaySound(kUnlockSound);
  RefreshCareerPages();
}

}  // namespace oneroom
