/*
 * Starts, settles and cancels writing works. The kind decides where a finished work goes: a novel
 * completes a chapter, a script feeds its comic, a contest story is submitted and a design passes
 * its values to the game.
 */
#include "careers/writing/works.h"

#include <utility>

#include "careers/frame/contest_entries.h"
#include "careers/frame/game_parts.h"
#include "careers/frame/serials.h"
#include "core/feed/feed.h"
#include "core/sounds.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Novels and scripts alike start with this many hours.
constexpr int kChapterHours = 4;

// The script goes straight on to its next chapter.
void CompleteScriptChapter(XieZuoWorkData& script) {
  // Dereferenced untested: a script must have its comic when it is settled.
  HuiHuaWorkData& comic = *GameData::Player.ComicOf(script);
  ++comic.JiaoBenZhangJieNum;
  BlendSnapshot(comic.JiaoBenXieZuoZhi, Attribute::XieZuo);
  // Clears the hours so the same script can be worked on again; otherwise it would stay done.
  script.YiGongZuoTime = 0;
}

void CompleteDesign(const XieZuoWorkData& design) {
  BianChengWorkData& game = *GameOf(design).program;
  // Copies the totals as they stand now, so later growth of the player doesn't change this
  // design's values.
  game.ZuiHouWanChengXieZuo = GameData::Player.ZongXieZuo();
  game.ZuiHouWanChengChuangYi = GameData::Player.ZongChuangYi();
  PostToFeed(Fill(GameText(game_text::kDesignDone), {{"[n]", Literal(design.Name)}}));
}

}  // namespace

XieZuoWorkData& StartWriting(XieZuoWorkType kind, std::string title, std::vector<int> subjects, bool paid) {
  XieZuoWorkData& work = kWriting.Start(kind, std::move(title), kChapterHours);
  work.XieZuoTiCaiList = std::move(subjects);
  work.isFuFei = paid;
  return work;
}

void Settle(XieZuoWorkData& work) {
  switch (work.WorkType) {
    case XieZuoWorkType::XiaoShuo:
      return kNovels.CompleteChapter(work);
    case XieZuoWorkType::ManHuaJiaoBen:
      return CompleteScriptChapter(work);
    case XieZuoWorkType::DuanPianXiaoShuoBiSai:
      return kStoryEntries.Submit(work);
    case XieZuoWorkType::YouXiSheJi:
      return CompleteDesign(work);
  }
}

// A script goes only with its comic, and a design with its game.
void Cancel(const XieZuoWorkData& work) {
  // The other two kinds fall through both tests and are left untouched; the bin sound belongs to
  // novels here.
  if (work.WorkType == XieZuoWorkType::XiaoShuo) {
    kNovels.Abandon(work);
    PlaySound(kBinSound);
  } else if (work.WorkType == XieZuoWorkType::DuanPianXiaoShuoBiSai) {
    kStoryEntries.Withdraw(work);
  }
}

}  // namespace oneroom
