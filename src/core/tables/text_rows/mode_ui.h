#pragma once

// Rows of Mode_UI.
namespace oneroom::mode_ui {

// Names of the modes, in the order of GameModes
inline constexpr int kPuTongName = 1;
inline constexpr int kLongTimeName = 2;
inline constexpr int kJiQiRenName = 3;
inline constexpr int kKunNanName = 4;
inline constexpr int kTestName = 5;
inline constexpr int kFuJiaName = 6;

// What each mode is
inline constexpr int kPuTongDescription = 10;
inline constexpr int kLongTimeDescription = 20;
inline constexpr int kJiQiRenDescription = 30;
inline constexpr int kKunNanDescription = 40;
inline constexpr int kTestDescription = 50;
inline constexpr int kFuJiaDescription = 60;

// The modes screen
inline constexpr int kModesTitle = 100;
inline constexpr int kNewGame = 101;
inline constexpr int kContinue = 102;
inline constexpr int kFirstPage = 103;
inline constexpr int kSecondPage = 104;

// Titles of the best records
inline constexpr int kLongTimeRecords = 201;
inline constexpr int kJiQiRenRecords = 301;
inline constexpr int kKunNanRecords = 401;
inline constexpr int kFuJiaRecords = 601;

// Questions and notices
inline constexpr int kOverwriteSave = 1001;
inline constexpr int kSaveRefused = 1002;
inline constexpr int kBestRecords = 9999;

}  // namespace oneroom::mode_ui
