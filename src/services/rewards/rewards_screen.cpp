/*
 * Shows the achievement points, the cash and one row for each automation, with a pair of toggles
 * to turn it on or off. AddSections describes the automations in a table, and each Section builds
 * its row from one entry and the matching flag in GameData::World. The points and the locks are
 * read once, while the controller is built; the cash is read again whenever the panel opens.
 */
#include "services/rewards/rewards_screen.h"

#include "core/achievements/achievements.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/text.h"

namespace oneroom {

namespace {

// Names the whole requirement, not the points still missing. With 25 points the shower, which
// takes 10, reads as unlocked, while the exercise shows 40.
std::string LockText(GongNengType type) {
  return isGongNengJieSuo(type) ? GameUi(game_ui::kRewardUnlocked)
                                : Labelled(game_ui::kPointsNeeded, JiFenYaoQiu(type));
}

}  // namespace

JiangLiController::JiangLiController()
    : Controller("JiangLiController"),
      JiangLiJieMian(this, "JiangLiJieMian", GameUi(game_ui::kRewardsTitle)),
      PointsLabel(&JiangLiJieMian, "PointsLabel", GameUi(game_ui::kAchievementPoints)),
      CashLabel(&JiangLiJieMian, "CashLabel", GameUi(game_ui::kCash)) {
  JiangLiJieMian.on_show = [this] { XianJinText.SetText(CashText()); };
  JiFenText.SetText(std::to_string(ChengJiuManager::GetInstance().ZongJiFen(GameData::Player.ThisPlayerRenWuType)));
  AddSections();
}

void JiangLiController::AddSections() {
  // The limits and amounts in these descriptions are filled in from WorldData, so the texts follow
  // the values kept there.
  const std::string exercise =
      Fill(GameUi(game_ui::kAutoExerciseText),
           {{"[n1]", WorldData::ZiDongYunDongJianKangXiaXian}, {"[n2]", WorldData::ZiDongYunDongTimeHour}});
  const std::string meals = Fill(GameUi(game_ui::kMealPlanText), {{"[m]", WorldData::TaoCanJiHuaDanJia},
                                                                  {"[n1]", WorldData::TaoCanJiHuaXiaXian},
                                                                  {"[n2]", WorldData::TaoCanJiHuaTiGaoShuXing}});
  const std::string saving = Fill(GameUi(game_ui::kAutoSaveText), {{"[n1]", WorldData::ZiDongSaveShuiMianCiShu},
                                                                   {"[n2]", GameUi(game_ui::kSleepUntilRested)}});
  const std::string sleep = Fill(GameUi(game_ui::kAutoSleepText), {{"[n1]", WorldData::ZiDongShuiJiaoTiLiXiaXian},
                                                                   {"[n2]", GameUi(game_ui::kSleepUntilRested)}});

  WorldData& world = GameData::World;
  // The entries stand in the order in which the rows appear. Automatic saving has no lock, which
  // makes it available from the start, whatever the points.
  const Automation automations[] = {
      {"XiZao", "Icon/shower", game_ui::kAutoShowerTitle, GameUi(game_ui::kAutoShowerText), GongNengType::ZiDongXiZao,
       world.isZiDongXiZao},
      {"YunDong", "Icon/dumbbell", game_ui::kAutoExerciseTitle, exercise, GongNengType::ZiDongYunDong,
       world.isZiDongYunDong},
      {"TaoCan", "Icon/meal", game_ui::kMealPlanTitle, meals, GongNengType::TaoCanJiHua, world.isTaoCanJiHua},
      {"ZiDongSave", "Icon/save", game_ui::kAutoSaveTitle, saving, std::nullopt, world.isZiDongSave},
      {"ShuiJiao", "Icon/moon", game_ui::kAutoSleepTitle, sleep, GongNengType::ZiDongShuiJiao, world.isZiDongShuiJiao},
  };
  for (const Automation& automation : automations) Sections.Add(automation);
}

JiangLiController::Section::Section(const Automation& automation)
    : Row(automation.name),
      is_on_(automation.is_on),
      Image(this, "Image", automation.icon),
      BiaoTiText(this, "BiaoTiText", GameUi(automation.title)),
      KaiToggle(
          this, "KaiToggle", GameUi(game_ui::kRewardOn), [this] { DianJiToggle(); }, &switch_),
      GuanToggle(
          this, "GuanToggle", GameUi(game_ui::kRewardOff), [this] { DianJiToggle(); }, &switch_) {
  // The missing lock is tested first, because an empty optional must not be dereferenced. It
  // counts as unlocked.
  const bool unlocked = !automation.lock || isGongNengJieSuo(*automation.lock);
  // The line about points is added only where there is a lock, so the row for saving shows its
  // description alone.
  MiaoShuText.SetText(automation.description + (automation.lock ? "\n" + LockText(*automation.lock) : ""));
  SetTone(unlocked ? "" : "muted");
  // Both toggles are disabled on a locked row, so the player can't change its setting, but the row
  // still shows which of the two applies.
  KaiToggle.SetEnabled(unlocked);
  GuanToggle.SetEnabled(unlocked);
  (is_on_ ? KaiToggle : GuanToggle).SetOn(true);
}

// Both toggles call this. It reads the state of KaiToggle instead of flipping the old value, so
// the result is right whichever was pressed, and a repeated call changes nothing.
void JiangLiController::Section::DianJiToggle() {
  SettingController::PlayToggleSound();
  is_on_ = KaiToggle.on();
}

}  // namespace oneroom
