#pragma once

#include "careers/frame/career.h"
#include "core/tables/text_rows/game_text.h"

namespace oneroom {

// The life of a novel or a comic. The work in progress counts the chapter being made. Its copy in the history, which
// the first chapter creates, counts the chapters that are out, and has the readers.
template <class Work>
struct Serials {
  bool CanFinish(const Work& work) const { return work.IsDone() && work.ZhangJieNum() >= chapters_to_finish; }
  bool CanBePrinted(const Work& entry) const {
    return entry.WorkType == Work::kSerial && entry.isWanJie && entry.ZhangJieNum() >= chapters_to_print;
  }

  void CompleteChapter(Work& work) const;
  Work& PublishChapter(Work& work) const;  // returns the copy in the history
  void Finish(const Work& work) const;
  void Abandon(const Work& work) const;
  void GatherReaders() const;               // a day's
  Work& Published(const Work& work) const;  // its copy in the history, once a chapter is out

  const CareerOf<Work>& career;
  int (PlayerData::*next_history_id)();
  int chapters_to_finish;
  int chapters_to_print;
  // Rows of Game_Text.
  int chapter_line;
  int income_line;
};

inline constexpr Serials<XieZuoWorkData> kNovels{
    .career = kWriting,
    .next_history_id = &PlayerData::DangQianXieZuoLiShiID,
    .chapters_to_finish = PlayerData::XieZuoXiaoShuoWanJieMinNum,
    .chapters_to_print = PlayerData::XiaoShuoChuBanZhangJieNum,
    .chapter_line = game_text::kChapterPosted,
    .income_line = game_text::kNovelIncome,
};

inline constexpr Serials<HuiHuaWorkData> kComics{
    .career = kPainting,
    .next_history_id = &PlayerData::DangQianHuiHuaLiShiID,
    .chapters_to_finish = PlayerData::WanJieManHuaMinZhangJieNum,
    .chapters_to_print = PlayerData::ManHuaChuBanZhangJieNum,
    .chapter_line = game_text::kComicChapterPosted,
    .income_line = game_text::kComicIncome,
};

// Each chapter moves a snapshot halfway to the player's present total.
void BlendSnapshot(int& snapshot, Attribute attribute);

}  // namespace oneroom
