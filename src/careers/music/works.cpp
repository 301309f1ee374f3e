/*
 * Starts, settles and cancels music works. Starting creates the work in the music career and then
 * fills in the fields its kind needs. Settling and cancelling switch on the type and pass
 * commissions, contest entries and game music to the code that handles them, while stock tracks
 * and albums are completed or removed here.
 */
#include "careers/music/works.h"

#include <utility>

#include "careers/frame/commissions.h"
#include "careers/frame/contest_entries.h"
#include "careers/frame/game_parts.h"
#include "careers/music/market.h"
#include "core/feed/feed.h"
#include "core/tables/text_rows/game_text.h"

namespace oneroom {

void StartStockTrack(std::string title, std::vector<int> abilities) {
  YinYueWorkData& track =
      kMusic.Start(YinYueWorkType::GuanTouYinYue, std::move(title), YinYueManager::GuanTouYinYueGongZuoTime);
  // Start returns a reference to the new work, so these lines change the stored work itself.
  track.YinYueNengLiList = std::move(abilities);
  track.DanJia = YinYueManager::GuanTouYinYueDanJia;
}

void StartAlbum(std::string title, std::vector<int> abilities) {
  YinYueWorkData& album =
      kMusic.Start(YinYueWorkType::YinYueZhuanJi, std::move(title), YinYueManager::YinYueZhuanJiZhiZuoTime);
  // No price is set, since an album's price is read from PlayerData.
  album.YinYueNengLiList = std::move(abilities);
}

void Settle(YinYueWorkData& work) {
  switch (work.WorkType) {
    case YinYueWorkType::JieGao:
      return kMusicCommissions.Deliver(work);
    case YinYueWorkType::YouXiPeiYue:
      // The player's music total is recorded before the announcement, so a game finished by this
      // part already has it.
      GameOf(work).program->ZuiHouWanChengYinYue = GameData::Player.ZongYinYue();
      return AnnounceIfGameDone(work);
    case YinYueWorkType::GuanTouYinYue:
      PostToFeed(GameText(game_text::kTrackDone));
      return kMusic.Complete(work);
    case YinYueWorkType::YinYueZhuanJi:
      PostToFeed(GameText(game_text::kAlbumDone));
      return kMusic.Complete(work);
    case YinYueWorkType::YinYueBiSai:
      return kMusicEntries.Submit(work);
  }
}

// Each case returns straight after its call, so the work is not touched once it may have been
// removed.
void Cancel(const YinYueWorkData& work) {
  switch (work.WorkType) {
    case YinYueWorkType::JieGao:
      return kMusicCommissions.Cancel(work);
    case YinYueWorkType::GuanTouYinYue:
    case YinYueWorkType::YinYueZhuanJi:
      return kMusic.Remove(work);
    case YinYueWorkType::YinYueBiSai:
      return kMusicEntries.Withdraw(work);
    case YinYueWorkType::YouXiPeiYue:
      return;  // it goes only with its game
  }
}

}  // namespace oneroom
