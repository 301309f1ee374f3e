#pragma once

// Rows of MainMenu_UI: the main menu, the settings and the loading screens.
namespace oneroom::main_menu_ui {

// Loading and the main menu
inline constexpr int kStartUpCaption = 1;
inline constexpr int kStart = 2;
inline constexpr int kQuit = 3;
inline constexpr int kCredits = 4;
inline constexpr int kGameLoadingCaption = 5;
inline constexpr int kAchievements = 6;
inline constexpr int kThanks = 7;
inline constexpr int kHealthNotice = 8;

// Settings
inline constexpr int kSettings = 100;
inline constexpr int kMainMenu = 101;
inline constexpr int kModes = 102;
inline constexpr int kWindowed = 103;
inline constexpr int kMusic = 104;
inline constexpr int kSounds = 105;
inline constexpr int kSkipAnimations = 106;
inline constexpr int kSkipAnimationsNote = 107;
inline constexpr int kSaveFirst = 108;
inline constexpr int kResolution = 109;
inline constexpr int kResolutionNote = 110;
inline constexpr int kSettingsNotSaved = 111;

// Language and the greeting
inline constexpr int kLanguageLabel = 201;
inline constexpr int kGreeting = 202;
inline constexpr int kLanguageTitle = 203;
inline constexpr int kLanguageNote = 204;

// Privacy
inline constexpr int kPrivacy = 301;
inline constexpr int kPrivacyNotice = 302;
inline constexpr int kPrivacyPage = 303;
inline constexpr int kGotIt = 304;

// Credits
inline constexpr int kCreditsHeading = 900;
inline constexpr int kFirstRole = 901;
inline constexpr int kSecondRole = 902;
inline constexpr int kThirdRole = 903;
inline constexpr int kDedication = 904;

// Tips of the loading screens, read as a range
inline constexpr int kFirstLoadingTip = 1000;
inline constexpr int kLastLoadingTip = 1004;

}  // namespace oneroom::main_menu_ui
