/*
 * Names the row ids to pass to CharacterSelectionUi; they must match the table, since an id
 * without a row shows as empty text.
 */
#pragma once

// Rows of CharacterSelection_UI.
namespace oneroom::character_selection_ui {

// The character screen
inline constexpr int kStart = 1;
inline constexpr int kStartingValues = 2;
inline constexpr int kChooseCharacter = 3;
inline constexpr int kAge = 4;

// Names and stories of the characters
inline constexpr int kZhaiNanName = 101;
inline constexpr int kShenLvName = 201;
inline constexpr int kBaiJvYiName = 301;
inline constexpr int kZhaiNanStory = 1001;
inline constexpr int kShenLvStory = 2001;
inline constexpr int kBaiJvYiStory = 3001;
// From here a story's id follows its name's, as 9102 follows 9101; above, name 101 goes with story
// 1001.
inline constexpr int kWuCaiName = 9101;
inline constexpr int kWuCaiStory = 9102;
inline constexpr int kMeiQianName = 9201;
inline constexpr int kMeiQianStory = 9202;
inline constexpr int kShiYiName = 9301;
inline constexpr int kShiYiStory = 9302;

}  // namespace oneroom::character_selection_ui
