/*
 * Runs the achievements screen on top of the achievement manager, which holds the state. Opening
 * the panel and choosing a tab each clear a character's mark for new achievements and then redraw
 * the texts, the rows and the marks. Closing the panel saves. The rows call back into DaKaiDaTu to
 * show their picture large.
 */
#include "frontend/achievements/achievements_screen.h"

#include <string>

#include "core/achievements/achievements.h"
#include "core/cast.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"

namespace oneroom {

ChengJiuController::ChengJiuController() : Controller("ChengJiuController") {
  // Agrees with the initial ThisTabStateType, so the lit tab and the first page match.
  RenWu1Toggle.SetOn(true);
  ChengJiuJieMian.on_show = [this] { DaKaiJieMian_Qian(); };
  ChengJiuJieMian.on_hide = [] { ChengJiuManager::GetInstance().SaveChengJiu(); };
  DaTuGO.GuanBiButton.on_click = [this] { DaTuGO.Hide(); };  // no button is pressed, so nothing clicks
}

void ChengJiuController::Start() {
  // Comes before the marks are drawn, so they can include what the points have just unlocked.
  ChengJiuManager::GetInstance().JiFenTiaoJianJieSuoChengJiu();
  GengXinNewXianShi();
}

void ChengJiuController::DaKaiJieMian_Qian() {
  ChengJiuManager::GetInstance().ClearNew(RenWuType::ZhaiNan);
  GengXinChengJiuXianShi();
}

void ChengJiuController::QieHuanFenYe(RenWuType character) {
  SettingController::PlayToggleSound();
  // ZhuangRuFenYe reads this field, so it has to be set before the redraw. The mark is cleared
  // beforehand too, or the redraw would still show it.
  ThisTabStateType = character;
  ChengJiuManager::GetInstance().ClearNew(character);
  GengXinChengJiuXianShi();
}

void ChengJiuController::GengXinChengJiuXianShi() {
  ChengJiuJieMian.Title.SetText(GameUi(game_ui::kAchievementsTitle));
  RenWu1Toggle.SetText(NameOf(RenWuType::ZhaiNan));
  RenWu2Toggle.SetText(NameOf(RenWuType::ShenLv));
  RenWu3Toggle.SetText(NameOf(RenWuType::BaiJvYi));
  PointsLabel.SetText(GameUi(game_ui::kAchievementPoints));
  HintText.SetText(GameUi(game_ui::kAchievementsHint));
  ZhuangRuFenYe();
  GengXinNewXianShi();
}

void ChengJiuController::ZhuangRuFenYe() {
  Figure.SetSprite(FigureOf(ThisTabStateType));
  ZongFenShuText.SetText(std::to_string(ChengJiuManager::GetInstance().ZongJiFen(ThisTabStateType)));
  // Without this, each redraw would add its rows below the old ones.
  Content.Clear();
  for (const int id : ChengJiuManager::ChengJiuList(ThisTabStateType)) Content.Add(id, ThisTabStateType);
}

void ChengJiuController::GengXinNewXianShi() {
  const ChengJiuManager& achievements = ChengJiuManager::GetInstance();
  NewGO.SetShown(achievements.isAnyNew());
  New2GO.SetShown(achievements.isNew(RenWuType::ShenLv));
  New3GO.SetShown(achievements.isNew(RenWuType::BaiJvYi));
}

void ChengJiuController::DaKaiDaTu(std::string_view sprite, std::string_view caption) {
  DaTuImg.SetSprite(sprite);
  DaTuGO.Title.SetText(caption);
  DaTuGO.Show();
}

}  // namespace oneroom
