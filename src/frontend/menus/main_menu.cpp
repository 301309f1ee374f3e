#include "frontend/menus/main_menu.h"

#include <string>
#include <vector>

#include "core/music/music_player.h"
#include "core/settings/settings_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "core/wording.h"
#include "platform/environment.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Rows of MainMenu_UI.
constexpr int kStart = 2;
constexpr int kQuit = 3;
constexpr int kCredits = 4;
constexpr int kAchievements = 6;
constexpr int kThanks = 7;
constexpr int kHealthNotice = 8;
constexpr int kSettings = 100;
constexpr int kLanguageLabel = 201;
constexpr int kGreeting = 202;
constexpr int kLanguageTitle = 203;
constexpr int kLanguageNote = 204;
constexpr int kNotSaved = 111;
constexpr int kPrivacy = 301;
constexpr int kPrivacyNotice = 302;
constexpr int kPrivacyPage = 303;
constexpr int kGotIt = 304;
constexpr int kCreditsHeading = 900;
constexpr int kFirstRole = 901;
constexpr int kSecondRole = 902;
constexpr int kThirdRole = 903;
constexpr int kDedication = 904;

// Rows of Thanks.
constexpr int kThanksForLibraries = 1000;
constexpr int kThanksForFonts = 2000;
constexpr int kThanksToPlayer = 3000;

// Rows of AllName.
constexpr int kLibraries = 1001;
constexpr int kFonts = 2001;
constexpr int kMakers = 9001;
constexpr int kWriters = 9101;
constexpr int kFirstLanguage = 10000;

constexpr int kHealthNoticeLines = 4;
constexpr float kPrivacyNoticeDelay = 0.3f;

const std::string& AllName(int id) { return GameConfig::AllNameConfig.GetDataByIdAndName(id, "des"); }
const std::string& Thanks(int id) { return LocalizationData::Thanks_csv.GetDataByIdAndName(id, "des"); }
const std::string& LanguageName(int language) { return AllName(kFirstLanguage + language); }

}  // namespace

MainMenuManager::MainMenuManager() : SceneObject("MainMenuManager") {
  YuYanJieMian.on_hide = [this] { GuanBiYuYanJieMian_Hou(); };
  // The privacy notice closes by its own button only.
  YinSiJieMian.on_right_click = nullptr;
  YinSiJieMian.HeiDi.SetShown(false);
  UpdateText();
}

void MainMenuManager::Start() {
  BGMManager::GetInstance().ChangeBGM();
  GengXinYuYanXianShi();
  After(kPrivacyNoticeDelay, [this] { DaKaiYinSiZhengCe(); });
}

void MainMenuManager::UpdateText() {
  ShuoMingText.SetText(WithLineBreaks(MainMenuUi(kGreeting)));
  StartButton.SetText(MainMenuUi(kStart));
  ChengJiuButton.SetText(MainMenuUi(kAchievements));
  SheZhiButton.SetText(MainMenuUi(kSettings));
  TuiChuButton.SetText(MainMenuUi(kQuit));
  ZhiZuoRenYuanButton.SetText(MainMenuUi(kCredits));
  GanXieButton.SetText(MainMenuUi(kThanks));
  ShiLingTiShiButton.SetText(MainMenuUi(kHealthNotice));
  YinSiButton.SetText(MainMenuUi(kPrivacy));
  YuYanButton.SetText(MainMenuUi(kLanguageLabel) + LanguageName(SettingsData::Language));

  YuYanJieMian.Title.SetText(MainMenuUi(kLanguageTitle));
  SCNToggle.SetText(LanguageName(SettingsData::kSimplifiedChinese));
  TCNToggle.SetText(LanguageName(SettingsData::kTraditionalChinese));
  ENToggle.SetText(LanguageName(SettingsData::kEnglish));
  YuYanNoteText.SetText(MainMenuUi(kLanguageNote));

  YinSiJieMian.Title.SetText(MainMenuUi(kPrivacy));
  YinSiJieMian.GuanBiButton.SetText(MainMenuUi(kGotIt));
  YinSiText.SetText(WithLineBreaks(MainMenuUi(kPrivacyNotice)));
  WangZhiButton.SetText(MainMenuUi(kPrivacyPage));
}

void MainMenuManager::DianJiZhiZuoRenYuan() {
  const auto credit = [](int role, int names) { return MainMenuUi(role) + " " + AllName(names) + "\n"; };
  XinXiText.SetTone("");
  ShowInformation(ZhiZuoRenYuanButton, "Icon/person",
                  MainMenuUi(kCreditsHeading) + "\n" + credit(kFirstRole, kMakers) + credit(kSecondRole, kMakers) +
                      credit(kThirdRole, kWriters) + MainMenuUi(kDedication));
}

void MainMenuManager::DianJiGanXieMingDan() {
  const auto thank = [](int heading, int names) {
    return Thanks(heading) + "\n" + Fill(AllName(names), {{"[kg]", "      "}}) + "\n";
  };
  XinXiText.SetTone("");
  ShowInformation(
      GanXieButton, "Icon/heart",
      thank(kThanksForLibraries, kLibraries) + thank(kThanksForFonts, kFonts) + "\n" + Thanks(kThanksToPlayer));
}

void MainMenuManager::DianJiShiLingTiShi() {
  std::vector<std::string> lines;
  for (int line = 1; line <= kHealthNoticeLines; ++line) {
    lines.push_back(std::to_string(line) + ". " + LocalizationData::ShiLingTiShi_csv.GetDataByIdAndName(line, "des"));
  }
  XinXiText.SetTone("list");
  ShowInformation(ShiLingTiShiButton, "Icon/health", Join(lines, "\n"));
}

void MainMenuManager::ShowInformation(const ui::Button& subject, std::string_view icon, std::string_view text) {
  XinXiJieMian.Title.SetText(subject.text());
  XinXiImage.SetSprite(icon);
  XinXiText.SetText(text);
  XinXiJieMian.OpenWithClick();
}

void MainMenuManager::GengXinYuYanXianShi() {
  SCNToggle.SetOn(SettingsData::Language == SettingsData::kSimplifiedChinese);
  TCNToggle.SetOn(SettingsData::Language == SettingsData::kTraditionalChinese);
  ENToggle.SetOn(SettingsData::Language == SettingsData::kEnglish);
}

// The choice is saved when the panel closes.
void MainMenuManager::QieHuanYuYan() {
  SettingController::PlayToggleSound();
  if (SCNToggle.on()) {
    SettingsData::Language = SettingsData::kSimplifiedChinese;
  } else if (TCNToggle.on()) {
    SettingsData::Language = SettingsData::kTraditionalChinese;
  } else if (ENToggle.on()) {
    SettingsData::Language = SettingsData::kEnglish;
  }
  LocalizationData::GetAllText();
  UpdateText();
  SettingController::GetInstance().SettingTextUptate();
}

// A language that could not be saved would quietly come back changed at the next start.
void MainMenuManager::GuanBiYuYanJieMian_Hou() {
  if (SettingsData::SaveOptions()) return;
  XinXiText.SetTone("");
  ShowInformation(YuYanButton, "Icon/warning", MainMenuUi(kNotSaved));
}

// That the notice was shown reaches the file with the next change of a setting.
void MainMenuManager::DaKaiYinSiZhengCe() {
  if (SettingsData::SettingVersion > SettingsData::kFirstUse) return;
  YinSiJieMian.Show();
  SettingsData::SettingVersion = SettingsData::kPrivacyNoticeShown;
}

void MainMenuManager::OpenYinSiWangZhi() {
  Host::Current().OpenUrl(EnvironmentSetting("ONEROOM_PRIVACY_URL", (AssetFolder() / "Pages/privacy.html").string()));
}

}  // namespace oneroom
