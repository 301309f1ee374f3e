/*
 * Carries values between the settings panel's controls and the static fields of SettingsData.
 * Start copies the stored settings into the controls; after that a control's handler copies its
 * value back, applies it to the sound or the window where needed, and ends in Save. The labels are
 * set apart from the values, in SettingTextUptate, so they can be written again without touching a
 * setting.
 */
#include "core/settings/settings_screen.h"

#include <string>
#include <vector>

#include "core/music/music_player.h"
#include "core/settings/settings_data.h"
#include "core/sounds.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/main_menu_ui.h"
#include "platform/sound.h"

namespace oneroom {
namespace {

// Keeps the order of Resolutions(), so a name's position in the list is also the value that
// FenBianLvIndex holds.
std::vector<std::string> ResolutionNames() {
  std::vector<std::string> names;
  for (const auto [width, height] : SettingsData::Resolutions()) {
    names.push_back(std::to_string(width) + " × " + std::to_string(height));
  }
  return names;
}

// Sets both volumes whichever slider moved; the music volume goes to the BGM source alone.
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
  // The toggle stands for a window and the setting for the full screen, hence the negation here
  // and in TiaoZhengChuangKouHua.
  WindowToggle.SetOn(!SettingsData::FullScreen);
  // The options go in before the index, which points into them.
  DropDown.SetOptions(ResolutionNames());
  DropDown.SetIndex(SettingsData::FenBianLvIndex);
  SettingTextUptate();

  const std::string_view scene = ActiveSceneName();
  BackToMainMenuButton.SetShown(scene != kMainMenuScene);
  // The main menu shows neither button, the modes scene only the one to the main menu, and other
  // scenes both.
  BackToModesButton.SetShown(scene != kMainMenuScene && scene != kModesScene);
  ShowSaveTips();
}

void SettingController::SettingTextUptate() {
  SheZhiJieMian.Title.SetText(MainMenuUi(main_menu_ui::kSettings));
  YinYueText.SetText(MainMenuUi(main_menu_ui::kMusic));
  YinXiaoText.SetText(MainMenuUi(main_menu_ui::kSounds));
  TiaoGuoDongHuaToggle.SetText(MainMenuUi(main_menu_ui::kSkipAnimations));
  TiaoGuoDongHuaShuoMingText.SetText(MainMenuUi(main_menu_ui::kSkipAnimationsNote));
  WindowToggle.SetText(MainMenuUi(main_menu_ui::kWindowed));
  FenBianLvText.SetText(MainMenuUi(main_menu_ui::kResolution));
  FenBianLvShuoMingText.SetText(MainMenuUi(main_menu_ui::kResolutionNote));
  BackToModesButton.SetText(MainMenuUi(main_menu_ui::kModes));
  BackToMainMenuButton.SetText(MainMenuUi(main_menu_ui::kMainMenu));
  TuiChuYouXiButton.SetText(MainMenuUi(main_menu_ui::kQuit));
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
  // Reads the fields of SettingsData, so the new value must be stored first.
  SettingsData::SheZhiFenBianLv();
  Save();
}

void SettingController::TiaoZhengFenBianLv() {
  SettingsData::FenBianLvIndex = DropDown.index();
  SettingsData::SheZhiFenBianLv();
  Save();
}

// If the write fails, the new value still holds in memory; only the tip changes.
void SettingController::Save() {
  if (SettingsData::SaveOptions()) {
    ShowSaveTips();
  } else {
    SaveTipsText.SetText(MainMenuUi(main_menu_ui::kSettingsNotSaved));
  }
}

// Outside the game scene the text is emptied, which also clears the message of an earlier failed
// save.
void SettingController::ShowSaveTips() {
  SaveTipsText.SetText(ActiveSceneName() == kGameScene ? MainMenuUi(main_menu_ui::kSaveFirst) : "");
}

}  // namespace oneroom
