/*
 * Runs the main menu: it sets the captions in the current language, shows several texts in one
 * shared information panel, switches the language and brings up the privacy notice at first use. A
 * language toggle writes SettingsData::Language, then the text tables are loaded again and the
 * captions set anew. Saving waits until the language panel hides, and a failed save is reported
 * through the information panel.
 */
#include "frontend/menus/main_menu.h"

#include <string>
#include <vector>

#include "core/music/music_player.h"
#include "core/settings/settings_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/main_menu_ui.h"
#include "core/tables/text_rows/shi_ling_ti_shi.h"
#include "core/tables/text_rows/thanks.h"
#include "core/wording.h"
#include "platform/environment.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Rows of AllName.
constexpr int kLibraries = 1001;
constexpr int kFonts = 2001;
constexpr int kMakers = 9001;
constexpr int kWriters = 9101;
// The language's number in SettingsData is added to this to find the row with its name, so those
// numbers and the rows must be kept in step.
constexpr int kFirstLanguage = 10000;

constexpr float kPrivacyNoticeDelay = 0.3f;

const std::string& AllName(int id) { return GameConfig::AllNameConfig.GetDataByIdAndName(id, "des"); }
const std::string& Thanks(int id) { return LocalizationData::Thanks_csv.GetDataByIdAndName(id, "des"); }
const std::string& LanguageName(int language) { return AllName(kFirstLanguage + language); }

}  // namespace

MainMenuManager::MainMenuManager() : SceneObject("MainMenuManager") {
  // Tied to the hiding of the panel and not to one button, so the save does not depend on how the
  // panel was closed.
  YuYanJieMian.on_hide = [this] { GuanBiYuYanJieMian_Hou(); };
  // The privacy notice closes by its own button only.
  YinSiJieMian.on_right_click = nullptr;
  YinSiJieMian.HeiDi.SetShown(false);
  UpdateText();
}

// The toggles are set to match the stored language before the delayed privacy notice appears.
void MainMenuManager::Start() {
  BGMManager::GetInstance().ChangeBGM();
  GengXinYuYanXianShi();
  After(kPrivacyNoticeDelay, [this] { DaKaiYinSiZhengCe(); });
}

// Serves both the construction and each change of language, so a caption that depends on the
// language belongs here. The information panel is left out because ShowInformation fills it
// whenever it opens.
void MainMenuManager::UpdateText() {
  ShuoMingText.SetText(WithLineBreaks(MainMenuUi(main_menu_ui::kGreeting)));
  StartButton.SetText(MainMenuUi(main_menu_ui::kStart));
  ChengJiuButton.SetText(MainMenuUi(main_menu_ui::kAchievements));
  SheZhiButton.SetText(MainMenuUi(main_menu_ui::kSettings));
  TuiChuButton.SetText(MainMenuUi(main_menu_ui::kQuit));
  ZhiZuoRenYuanButton.SetText(MainMenuUi(main_menu_ui::kCredits));
  GanXieButton.SetText(MainMenuUi(main_menu_ui::kThanks));
  ShiLingTiShiButton.SetText(MainMenuUi(main_menu_ui::kHealthNotice));
  YinSiButton.SetText(MainMenuUi(main_menu_ui::kPrivacy));
  YuYanButton.SetText(MainMenuUi(main_menu_ui::kLanguageLabel) + LanguageName(SettingsData::Language));

  YuYanJieMian.Title.SetText(MainMenuUi(main_menu_ui::kLanguageTitle));
  SCNToggle.SetText(LanguageName(SettingsData::kSimplifiedChinese));
  TCNToggle.SetText(LanguageName(SettingsData::kTraditionalChinese));
  ENToggle.SetText(LanguageName(SettingsData::kEnglish));
  YuYanNoteText.SetText(MainMenuUi(main_menu_ui::kLanguageNote));

  YinSiJieMian.Title.SetText(MainMenuUi(main_menu_ui::kPrivacy));
  YinSiJieMian.GuanBiButton.SetText(MainMenuUi(main_menu_ui::kGotIt));
  YinSiText.SetText(WithLineBreaks(MainMenuUi(main_menu_ui::kPrivacyNotice)));
  WangZhiButton.SetText(MainMenuUi(main_menu_ui::kPrivacyPage));
}

// Each credit becomes one line, a role followed by its names; the first two roles share the row
// kMakers.
void MainMenuManager::DianJiZhiZuoRenYuan() {
  const auto credit = [](int role, int names) { return MainMenuUi(role) + " " + AllName(names) + "\n"; };
  // The text control is shared, and the health notice leaves its tone at "list", so the tone is
  // set again before each use.
  XinXiText.SetTone("");
  ShowInformation(ZhiZuoRenYuanButton, "Icon/person",
                  MainMenuUi(main_menu_ui::kCreditsHeading) + "\n" + credit(main_menu_ui::kFirstRole, kMakers) +
                      credit(main_menu_ui::kSecondRole, kMakers) + credit(main_menu_ui::kThirdRole, kWriters) +
                      MainMenuUi(main_menu_ui::kDedication));
}

void MainMenuManager::DianJiGanXieMingDan() {
  // The mark [kg] in a row of names becomes a gap of six spaces.
  const auto thank = [](int heading, int names) {
    return Thanks(heading) + "\n" + Fill(AllName(names), {{"[kg]", "      "}}) + "\n";
  };
  XinXiText.SetTone("");
  ShowInformation(GanXieButton, "Icon/heart",
                  thank(thanks::kThanksForLibraries, kLibraries) + thank(thanks::kThanksForFonts, kFonts) + "\n" +
                      Thanks(thanks::kThanksToPlayer));
}

// The row number also serves as the number in front of the line, so row 1 appears as "1. " and its
// text. Rows must therefore run from 1 to kLines without a gap.
void MainMenuManager::DianJiShiLingTiShi() {
  std::vector<std::string> lines;
  for (int line = 1; line <= shi_ling_ti_shi::kLines; ++line) {
    lines.push_back(std::to_string(line) + ". " + LocalizationData::ShiLingTiShi_csv.GetDataByIdAndName(line, "des"));
  }
  XinXiText.SetTone("list");
  ShowInformation(ShiLingTiShiButton, "Icon/health", Join(lines, "\n"));
}

// The title is the caption of the button that stands for the subject, which keeps it in the
// current language. The tone of XinXiText is not set here: the caller has to do that first.
void MainMenuManager::ShowInformation(const ui::Button& subject, std::string_view icon, std::string_view text) {
  XinXiJieMian.Title.SetText(subject.text());
  XinXiImage.SetSprite(icon);
  XinXiText.SetText(text);
  XinXiJieMian.OpenWithClick();
}

// Compares each toggle with the stored language, so at most one is on; a value that matches none
// of the three turns them all off.
void MainMenuManager::GengXinYuYanXianShi() {
  SCNToggle.SetOn(SettingsData::Language == SettingsData::kSimplifiedChinese);
  TCNToggle.SetOn(SettingsData::Language == SettingsData::kTraditionalChinese);
  ENToggle.SetOn(SettingsData::Language == SettingsData::kEnglish);
}

// The choice is saved when the panel closes.
void MainMenuManager::QieHuanYuYan() {
  SettingController::PlayToggleSound();
  // The three toggles share this handler, so it finds the choice by asking which one is on. If
  // none is, the language stays as it was.
  if (SCNToggle.on()) {
    SettingsData::Language = SettingsData::kSimplifiedChinese;
  } else if (TCNToggle.on()) {
    SettingsData::Language = SettingsData::kTraditionalChinese;
  } else if (ENToggle.on()) {
    SettingsData::Language = SettingsData::kEnglish;
  }
  // The tables must be loaded in the new language before captions are read from them. The settings
  // screen keeps captions of its own and has to be told separately.
  LocalizationData::GetAllText();
  UpdateText();
  SettingController::GetInstance().SettingTextUptate();
}

// A language that could not be saved would quietly come back changed at the next start.
void MainMenuManager::GuanBiYuYanJieMian_Hou() {
  // A successful save passes silently. After a failure the new language is still in use for this
  // session, and the warning appears under the caption of the language button.
  if (SettingsData::SaveOptions()) return;
  XinXiText.SetTone("");
  ShowInformation(YuYanButton, "Icon/warning", MainMenuUi(main_menu_ui::kSettingsNotSaved));
}

// That the notice was shown reaches the file with the next change of a setting.
void MainMenuManager::DaKaiYinSiZhengCe() {
  // The version is raised in memory as soon as the notice has been shown, so a return to this menu
  // in the same session passes over it.
  if (SettingsData::SettingVersion > SettingsData::kFirstUse) return;
  YinSiJieMian.Show();
  SettingsData::SettingVersion = SettingsData::kPrivacyNoticeShown;
}

void MainMenuManager::OpenYinSiWangZhi() {
  // The environment setting comes first; the page in the asset folder is the fallback.
  Host::Current().OpenUrl(EnvironmentSetting("ONEROOM_PRIVACY_URL", (AssetFolder() / "Pages/privacy.html").string()));
}

}  // namespace oneroom
