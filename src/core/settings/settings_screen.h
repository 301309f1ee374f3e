/*
 * Declares the settings panel and ties its controls to their handlers. The widgets hang from
 * SheZhiJieMian; the sliders, toggles and drop-down call private methods that store and save a
 * value, while the buttons change the scene or quit directly.
 */
#pragma once

#include "core/panels/panel.h"
#include "core/scene_names.h"
#include "platform/controller.h"
#include "platform/host.h"
#include "platform/scene.h"

namespace oneroom {

// The settings panel. Every change takes effect, and is saved, at once. Leaving through it does not save the run.
class SettingController : public Controller<SettingController> {
 public:
  SettingController() : Controller("SettingController") {}

  static void PlayButtonSound();
  static void PlayToggleSound();

  void Start() override;
  // Does not read SettingsData again: the controls show what Start or the player last put in them.
  void Open() { SheZhiJieMian.OpenWithClick(); }
  void SettingTextUptate();  // the labels

 private:
  void HuaDongSound();
  void HuaDongMusic();
  void TiaoZhengTiaoGuoDongHua();
  void TiaoZhengChuangKouHua();
  void TiaoZhengFenBianLv();
  void Save();
  void ShowSaveTips();

  // Stays ahead of the widgets: members are constructed in order of declaration, and each widget
  // is given this panel's address.
  Panel SheZhiJieMian{this, "SheZhiJieMian", ""};
  ui::Text YinYueText{&SheZhiJieMian, "YinYueText"};
  // The callback captures this, so it may run only while the controller is alive at the same
  // address.
  ui::Slider MusicSlider{&SheZhiJieMian, "MusicSlider", [this] { HuaDongMusic(); }};
  ui::Text YinXiaoText{&SheZhiJieMian, "YinXiaoText"};
  ui::Slider SoundSlider{&SheZhiJieMian, "SoundSlider", [this] { HuaDongSound(); }};
  ui::Toggle TiaoGuoDongHuaToggle{&SheZhiJieMian, "TiaoGuoDongHuaToggle", "", [this] { TiaoZhengTiaoGuoDongHua(); }};
  ui::Text TiaoGuoDongHuaShuoMingText{&SheZhiJieMian, "TiaoGuoDongHuaShuoMingText"};
  ui::Toggle WindowToggle{&SheZhiJieMian, "WindowToggle", "", [this] { TiaoZhengChuangKouHua(); }};
  ui::Text FenBianLvText{&SheZhiJieMian, "FenBianLvText"};
  ui::Text FenBianLvShuoMingText{&SheZhiJieMian, "FenBianLvShuoMingText"};
  // Has no options until Start fills in the resolutions.
  ui::DropDown DropDown{&SheZhiJieMian, "DropDown", {}, [this] { TiaoZhengFenBianLv(); }};
  ui::Text SaveTipsText{&SheZhiJieMian, "SaveTipsText"};
  ui::Button BackToModesButton{&SheZhiJieMian, "BackToModesButton", [] { LoadScene(kModesScene); }};
  ui::Button BackToMainMenuButton{&SheZhiJieMian, "BackToMainMenuButton", [] { LoadScene(kMainMenuScene); }};
  ui::Button TuiChuYouXiButton{&SheZhiJieMian, "TuiChuYouXiButton", [] { Host::Current().Quit(); }};
};

}  // namespace oneroom
