/*
 * Pages through the three characters of the mode in GameData::ThisGameMode and starts a run with
 * the one shown. CharacterIndex holds the choice: the arrows change it through Step, and
 * UpdateXinXi then redraws what depends on it. The mode must be set before this scene is built,
 * because the constructor already reads it.
 */
#include "frontend/menus/character_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/cast.h"
#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/scene_names.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/character_selection_ui.h"
#include "core/tables/text_rows/game_ui.h"
#include "frontend/new_run.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace oneroom {

namespace {

// Must match the size of the array from CharactersOf; a larger number would let CharacterIndex run
// past its end.
constexpr int JueSeNum = 3;
constexpr int kYearsSinceGraduation = 3;

struct Profile {
  int age;
  const char* gender;
  int story;  // a row of CharacterSelection_UI
};

// By RenWuType.
constexpr std::array<Profile, 6> kProfiles{{
    {25, "Icon/male", character_selection_ui::kZhaiNanStory},
    {27, "Icon/female", character_selection_ui::kShenLvStory},
    {26, "Icon/male", character_selection_ui::kBaiJvYiStory},
    {23, "Icon/male", character_selection_ui::kMeiQianStory},
    {23, "Icon/male", character_selection_ui::kWuCaiStory},
    {23, "Icon/female", character_selection_ui::kShiYiStory},
}};

// The talent is optional and comes before the cash. ZhaiNan's values give the caption, then MeiShu
// 500, ChuangYi 1000 and cash 30000, while MeiQian, who has no talent, gets the caption and cash
// 6000 only.
std::string Describe(const StartingValues& values) {
  const auto item = [](const std::string& label, int value) { return label + " " + std::to_string(value); };
  std::string text = CharacterSelectionUi(character_selection_ui::kStartingValues) + " ";
  if (const auto& talent = values.talent) {
    text += item(NameOf(talent->attribute), talent->points) + "    ";
    text += item(NameOf(Attribute::ChuangYi), talent->creativity) + "    ";
  }
  return text + item(GameUi(game_ui::kCash), values.cash);
}

}  // namespace

CSManager::CSManager()
    : SceneObject("CSManager"), GuanBiButton(this, "GuanBiButton", [] {
        SettingController::PlayButtonSound();
        LoadScene(kModesScene);
      }) {
  Title.SetText(CharacterSelectionUi(character_selection_ui::kChooseCharacter));
  AgeCaption.SetText(CharacterSelectionUi(character_selection_ui::kAge));
  KaiShiYouXiButton.SetText(CharacterSelectionUi(character_selection_ui::kStart));
  ChuShiMiaoShuText.SetShown(GameData::ThisGameMode != GameModes::Test);
  UpdateXinXi();
}

// CharacterIndex counts from 1 and the array from 0, so 1 picks the first character and 3 the
// last. Step keeps the index within that range.
RenWuType CSManager::Character() const {
  return CharactersOf(GameData::ThisGameMode)[static_cast<std::size_t>(CharacterIndex - 1)];
}

void CSManager::UpdateXinXi() {
  const RenWuType character = Character();
  const Profile& profile = kProfiles[IndexOf(character)];
  Figure.SetSprite(FigureOf(character));
  NameText.SetText(NameOf(character));
  XingBieImg.SetSprite(profile.gender);
  AgeText.SetText(std::to_string(profile.age));
  // The age put in for "@" comes from the same profile as AgeText, so the story and the caption
  // agree.
  GuShiMiaoShuText.SetText(
      Fill(CharacterSelectionUi(profile.story), {{"*", kYearsSinceGraduation}, {"@", profile.age}}));
  ChuShiMiaoShuText.SetText(Describe(StartingValuesOf(character, GameData::ThisGameMode)));
  // Each arrow disappears at its own end: at 1 the left one, at 3 the right one.
  ZuoSanJiao.SetShown(CharacterIndex > 1);
  YouSanJiao.SetShown(CharacterIndex < JueSeNum);
}

// The clamp holds the range by itself, whether or not an arrow is shown: a step of 1 from 3 stays
// at 3.
void CSManager::Step(int direction) {
  SettingController::PlayButtonSound();
  CharacterIndex = std::clamp(CharacterIndex + direction, 1, JueSeNum);
  UpdateXinXi();
}

void CSManager::StartGame() const {
  StartNewRun(GameData::ThisGameMode, Character());
  SettingController::PlayButtonSound();
}

}  // namespace oneroom
