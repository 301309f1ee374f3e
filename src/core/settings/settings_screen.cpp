#include "core/settings/settings_screen.h"

#include <string>
#include <vector>

#include "core/music/music_player.h"
#include "core/settings/settings_data.h"
#include "core/sounds.h"
#include "core/tables/localization_data.h"
#include "platform/sound.h"

namespace oneroom {
namespace {

// Rows of MainMenu_UI.
constexpr int kQuit = 3;
constexpr int kTitle = 100;
constexpr int kMainMenu = 101;
constexpr int kModes = 102;
constexpr int kWindowed = 103;
constexpr int kMusic = 104;
constexpr int kSounds = 105;
constexpr int kSkipAnimations = 106;
constexpr int kSkipAnimationsNote = 107;
constexpr int kSaveFirst = 108;
constexpr int kResolution = 109;
constexpr int kResolutionNote = 110;
constexpr int kNotSaved = 111;

std::vector<std::string> ResolutionNames() {
  std::vector<std::string> names;
  for (const auto [width, height] : SettingsData::Resolutions()) {
    names.push_back(std::to_string(width) + " × " + std::to_string(height));
  }
  return names;
}

void ApplyVolumes() {
  SetMasterSoundVolume(SettingsData::SoundVolume);
  BGMManager::GetInstance().SourceInThis.SetVolume(SettingsData::MusicVolume);
}

}  // namespace

void SettingController::PlayButtonSound() { PlaySound(kClickSound); }
void SettingController::PlayToggleSound() { PlaySound(kSelectSound); }

void SettingController::Start() {
  MusicSlider.SetValue(SettingsData::MusicVolume);
  SoundSlider.SetValue(SettingsData::SoundVolume);
  ApplyVolumes();
  TiaoGuoDongHuaToggle.SetOn(SettingsData::isTiaoGuoDongHua);
  WindowToggle.SetOn(!SettingsData::FullScreen);
  DropDown.SetOptions(ResolutionNames());
  DropDown.SetIndex(SettingsData::FenBianLvIndex);
  SettingTextUptate();

  const std::string_view scene = ActiveSceneName();
  BackToMainMenuButton.SetShown(scene != kMainMenuScene);
  BackToModesButton.SetShown(scene != kMainMenuScene && scene != kModesScene);
  ShowSaveTips();
}

void SettingController::SettingTextUptate() {
  SheZhiJieMian.Title.SetText(MainMenuUi(kTitle));
  YinYueText.SetText(MainMenuUi(kMusic));
  YinXiaoText.SetText(MainMenuUi(kSounds));
  TiaoGuoDongHuaToggle.SetText(MainMenuUi(kSkipAnimations));
  TiaoGuoDongHuaShuoMingText.SetText(MainMenuUi(kSkipAnimationsNote));
  WindowToggle.SetText(MainMenuUi(kWindowed));
  FenBianLvText.SetText(MainMenuUi(kResolution));
  FenBianLvShuoMingText.SetText(MainMenuUi(kResolutionNote));
  BackToModesButton.SetText(MainMenuUi(kModes));
  BackToMainMenuButton.SetText(MainMenuUi(kMainMenu));
  TuiChuYouXiButton.SetText(MainMenuUi(kQuit));
}

void SettingController::HuaDongSound() {
  SettingsData::SoundVolume = SoundSlider.value();
  ApplyVolumes();
  Save();
}

void SettingController::HuaDongMusic() {
  SettingsData::MusicVolume = MusicSlider.value();
  ApplyVolumes();
  Save();
}

void SettingController::TiaoZhengTiaoGuoDongHua() {
  SettingsData::isTiaoGuoDongHua = TiaoGuoDongHuaToggle.on();
  Save();
}

void SettingController::TiaoZhengChuangKouHua() {
  SettingsData::FullScreen = !WindowToggle.on();
  SettingsData::SheZhiFenBianLv();
  Save();
}

void SettingController::TiaoZhengFenBianLv() {
  SettingsData::FenBianLvIndex = DropDown.index();
  SettingsData::SheZhiFenBianLv();
  Save();
}

void SettingController::Save() {
  if (SettingsData::SaveOptions()) {
    ShowSaveTips();
  } else {
    SaveTipsText.SetText(MainMenuUi(kNotSaved));
  }
}

void SettingController::ShowSaveTips() {
  SaveTipsText.SetText(ActiveSceneName() == kGameScene ? MainMenuUi(kSaveFirst) : "");
}

}  // namespace oneroom
