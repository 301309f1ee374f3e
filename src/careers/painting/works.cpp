/*
 * Starts, advances, settles and ends painting works. Most kinds are handed to shared code, but a
 * comic is tied to a script among the writing works, and the two must be kept in step. They are
 * created together with a common link, move on together when a chapter is published, and are
 * removed together.
 */
#include "careers/painting/works.h"

#include <utility>

#include "careers/frame/commissions.h"
#include "careers/frame/contest_entries.h"
#include "careers/frame/game_parts.h"
#include "careers/frame/serials.h"
#include "careers/writing/works.h"
#include "core/feed/feed.h"
#include "core/sounds.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/sound.h"

namespace oneroom {
namespace {

constexpr int kChapterHours = 12;

// The result of ScriptOf is dereferenced unchecked, so the comic must still have its script.
void RemoveScriptOf(const HuiHuaWorkData& comic) { kWriting.Remove(*GameData::Player.ScriptOf(comic)); }

}  // namespace

// The size sets three things at once: 60 pages take 120 hours and add a sales bonus of 0.1. The
// pages are kept as the chapter number.
void StartArtBook(std::string title, std::vector<int> themes, const ArtBookSize& size) {
  HuiHuaWorkData& book = kPainting.Start(HuiHuaWorkType::HuaJi, std::move(title), size.hours);
  book.HuiHuaZhuTiList = std::move(themes);
  book.SetZhangJieNum(size.pages);
  book.XiaoLiangJiaCheng = size.sales_bonus;
}

void StartComic(const std::string& title, const std::vector<int>& subjects, bool paid) {
  // One fresh index goes into both works, each in the field that refers to the other. Without it
  // the script could not be found from the comic.
  const int link = GameData::World.WeiYiIndex();
  HuiHuaWorkData& comic = kPainting.Start(HuiHuaWorkType::ManHuaLianZai, title, kChapterHours);
  comic.XieZuoTiCaiList = subjects;
  comic.isFuFei = paid;
  comic.DuiYingXieZuoWorkDataWeiYiIndex = link;
  StartWriting(XieZuoWorkType::ManHuaJiaoBen, title, subjects, paid).DuiYingHuiHuaWorkDataWeiYiIndex = link;
}

void PublishComicChapter(HuiHuaWorkData& comic) {
  // The published chapter keeps the comic's JiaoBenXieZuoZhi as it stands at this moment.
  kComics.PublishChapter(comic).JiaoBenXieZuoZhi = comic.JiaoBenXieZuoZhi;
  XieZuoWorkData& script = *GameData::Player.ScriptOf(comic);
  // The script's chapter number goes up by one with each chapter published, to stay level with the
  // comic.
  script.SetZhangJieNum(script.ZhangJieNum() + 1);
}

void FinishComic(const HuiHuaWorkData& comic) {
  // The script goes first, because it is found through the comic, which may no longer be there
  // after Finish.
  RemoveScriptOf(comic);
  kComics.Finish(comic);
}

void Settle(HuiHuaWorkData& work) {
  switch (work.WorkType) {
    case HuiHuaWorkType::JieGao:
      return kPaintingCommissions.Deliver(work);
    case HuiHuaWorkType::ManHuaLianZai:
      return kComics.CompleteChapter(work);
    case HuiHuaWorkType::ChaHuaBiSai:
      return kIllustrationEntries.Submit(work);
    case HuiHuaWorkType::HuaJi:
      PostToFeed(GameText(game_text::kArtBookDone));
      return kPainting.Complete(work);
    case HuiHuaWorkType::YouXiMeiShu:
      // Recorded before the announcement, so a game completed by its art already holds the
      // player's art total.
      GameOf(work).program->ZuiHouWanChengMeiShu = GameData::Player.ZongMeiShu();
      return AnnounceIfGameDone(work);
  }
}

void Cancel(const HuiHuaWorkData& work) {
  switch (work.WorkType) {
    case HuiHuaWorkType::JieGao:
      return kPaintingCommissions.Cancel(work);
    case HuiHuaWorkType::ManHuaLianZai:
      // As in FinishComic, the script must be found and removed while the comic still exists.
      RemoveScriptOf(work);
      kComics.Abandon(work);
      return PlaySound(kBinSound);
    case HuiHuaWorkType::ChaHuaBiSai:
      return kIllustrationEntries.Withdraw(work);
    case HuiHuaWorkType::HuaJi:
      kPainting.Remove(work);
      return PlaySound(kBinSound);
    case HuiHuaWorkType::YouXiMeiShu:
      return;  // it goes only with its game
  }
}

}  // namespace oneroom
