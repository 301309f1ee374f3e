#pragma once

#include "careers/frame/career.h"
#include "core/records/activities_data.h"
#include "core/tables/text_rows/game_huo_dong.h"
#include "core/tables/text_rows/game_text.h"

namespace oneroom {

// A monthly contest's entry, between the sign-up and the judging.
template <class Work>
struct ContestEntries {
  void Submit(Work& entry) const;           // unless the entries have closed
  void DropIfLate(const Work& work) const;  // after an action that left it unfinished
  void Withdraw(const Work& entry) const;

  const CareerOf<Work>& career;
  Contest& contest;
  int name_row;     // of Game_HuoDong
  int closed_line;  // of Game_Text
};

inline constexpr ContestEntries<XieZuoWorkData> kStoryEntries{
    .career = kWriting,
    .contest = GameData::HuoDong.DuanPianXiaoShuoBiSai,
    .name_row = game_huo_dong::kStoryContestName,
    .closed_line = game_text::kStoryContestClosed,
};

inline constexpr ContestEntries<HuiHuaWorkData> kIllustrationEntries{
    .career = kPainting,
    .contest = GameData::HuoDong.ChaHuaBiSai,
    .name_row = game_huo_dong::kIllustrationContestName,
    .closed_line = game_text::kIllustrationContestClosed,
};

inline constexpr ContestEntries<YinYueWorkData> kMusicEntries{
    .career = kMusic,
    .contest = GameData::HuoDong.YinYueBiSai,
    .name_row = game_huo_dong::kMusicContestName,
    .closed_line = game_text::kMusicContestClosed,
};

}  // namespace oneroom
