#pragma once

#include <vector>

#include "careers/frame/contest_entries.h"
#include "core/records/activities_data.h"
#include "core/records/game_data.h"
#include "core/tables/text_rows/game_huo_dong.h"
#include "core/tables/text_rows/game_text.h"

namespace oneroom {

// A contest held every month in one career. Its entry is a work of that career, which the career's own action submits.
template <class Work>
struct MonthlyContest {
  void BaoMingCanSai() const;  // signs up, or tells the player why not
  void GengXin28() const;      // closes the entries
  void GengXin1() const;       // judges the edition that has ended and opens the next

  const CareerOf<Work>& career() const { return entries.career; }
  Contest& record() const { return entries.contest; }

  const ContestEntries<Work>& entries;
  const float& reference;  // of the career's attribute
  std::vector<int> Work::*themes;
  int lead_row;          // of Game_HuoDong
  int theme_locked_row;  // of Game_Text
  int first_prize_row;   // of Game_Text
};

inline constexpr MonthlyContest<XieZuoWorkData> kShortStoryContest{
    .entries = kStoryEntries,
    .reference = GameData::HuoDong.KeChengXieZuoZhongZhi,
    .themes = &XieZuoWorkData::XieZuoTiCaiList,
    .lead_row = game_huo_dong::kStoryContestLead,
    .theme_locked_row = game_text::kStoryContestSubjectLocked,
    .first_prize_row = game_text::kStoryContestFirstPrize,
};

inline constexpr MonthlyContest<HuiHuaWorkData> kIllustrationContest{
    .entries = kIllustrationEntries,
    .reference = GameData::HuoDong.KeChengMeiShuZhongZhi,
    .themes = &HuiHuaWorkData::HuiHuaZhuTiList,
    .lead_row = game_huo_dong::kIllustrationContestLead,
    .theme_locked_row = game_text::kIllustrationContestThemeLocked,
    .first_prize_row = game_text::kIllustrationContestFirstPrize,
};

inline constexpr MonthlyContest<YinYueWorkData> kMusicContest{
    .entries = kMusicEntries,
    .reference = GameData::HuoDong.KeChengYinYueZhongZhi,
    .themes = &YinYueWorkData::YinYueNengLiList,
    .lead_row = game_huo_dong::kMusicContestLead,
    .theme_locked_row = game_text::kMusicContestThemeLocked,
    .first_prize_row = game_text::kMusicContestFirstPrize,
};

}  // namespace oneroom
