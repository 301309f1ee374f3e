/*
 * Builds the rows that show a music work while it is being made, once it is finished, while it is
 * on offer and when it can go to print. Each constructor has one function work out the look from
 * the work's type and passes it to a shared row base. The text is written separately: by a switch
 * for works in progress, and by a run of tests for the history.
 */
#include "careers/music/rows.h"

#include <cstdint>

#include "careers/frame/contest_entries.h"
#include "careers/frame/labels.h"
#include "core/tables/images_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

namespace {

using enum YinYueWorkType;

WorkLook LookOf(const YinYueWorkData& work) {
  WorkLook::Picks styles{game_ui::kMusicStyles, &kMusic, {}};
  WorkLook::Picks themes{game_ui::kMusicThemes, &kMusic, {}};
  // The work keeps styles and themes in one list, so each id is sorted here by IsStyle. An album's
  // five abilities become one style and four themes, in the order they were picked.
  for (const int id : work.YinYueNengLiList) (IsStyle(id) ? styles : themes).ids.push_back(id);
  switch (work.WorkType) {
    case JieGao:
      return CommissionLook(work, game_ui::kMusicCommission, ImagesData::YinYueJieGaoImageDic,
                            GameConfig::YinYueJieGaoConfig, LocalizationData::Game_YinYueJieGao_Name_csv);
    case YouXiPeiYue:
      return GamePartLook(work, game_ui::kGameMusic, "game-music");
    case YinYueZhuanJi:
      return OwnWorkLook(work, game_ui::kAlbum, CoverFor(work, "album", 3), {styles, themes});
    case YinYueBiSai:
      // An entry's look takes the themes alone, so a style in its list would not show.
      return ContestEntryLook(work, themes);
    // Stock tracks come here, and the default gives every path a return value.
    default:
      return OwnWorkLook(work, game_ui::kStockTrack, CoverFor(work, "track", 2), {styles, themes});
  }
}

// The printed text and the unit cost read the same PlayerData value, so they cannot disagree. No
// work is passed in, because every album has the same terms.
Edition AlbumEdition() {
  return {.terms = Fill(GameUi(game_ui::kCostOfAlbum), {{"[m]", Fixed(PlayerData::YinYueZhuanJiZhiZuoChengBen, 0)}}) +
                   kWideGap +
                   Fill(GameUi(game_ui::kPriceOfAlbum), {{"[m]", Fixed(PlayerData::YinYueZhuanJiShouJia, 0)}}),
          .unit_cost = PlayerData::YinYueZhuanJiZhiZuoChengBen,
          .print_label = game_ui::kPress};
}

}  // namespace

std::string TrackPrice(int price) { return Fill(GameUi(game_ui::kTrackPrice), {{"[m]", price}}); }

// The work is dereferenced while the base is being built, so the pointer must not be null.
YinYueWorkCellController::YinYueWorkCellController(const std::shared_ptr<YinYueWorkData>& work)
    : WorkRowOf(work, LookOf(*work)) {}

void YinYueWorkCellController::Describe() {
  const YinYueWorkData& work = *DataInThis;
  switch (work.WorkType) {
    case JieGao:
      return DescribeCommission(work);
    case YouXiPeiYue:
      return DescribeArtOrMusicOfGame(work.WaiBaoIndex() > 0, work.WaiBaoMiaoShu());
    case GuanTouYinYue:
      // The price is the one stored on the track when it was started, not the market's constant.
      return MiaoShuText.SetText(Lines({HoursLeft(work), TrackPrice(work.DanJia)}));
    case YinYueZhuanJi:
      return MiaoShuText.SetText(HoursLeft(work));
    case YinYueBiSai:
      return DescribeContestEntry(kMusicEntries.name_row);
  }
}

// Stock tracks and albums ask the same question but pass different QueRenIndex values, which tell
// the two confirmations apart. Contest entries and game music reach the default and are not asked
// about.
void YinYueWorkCellController::DianJiChaButton() {
  switch (DataInThis->WorkType) {
    case JieGao:
      return Ask(BreachQuestion(*DataInThis), QueRenIndex::QuXiaoYinYueJieGaoWork);
    case GuanTouYinYue:
      return Ask(GameText(game_text::kConfirmDiscard), QueRenIndex::QuXiaoYinYueGuanTouWork);
    case YinYueZhuanJi:
      return Ask(GameText(game_text::kConfirmDiscard), QueRenIndex::QuXiaoYinYueZhuanJiWork);
    default:
      return CancelNow();
  }
}

YinYueLiShiCellController::YinYueLiShiCellController(const std::shared_ptr<YinYueWorkData>& work)
    : HistoryRow(work, LookOf(*work)), DataInThis(*work) {}

// Commissions and game music match none of these tests and get no text here.
void YinYueLiShiCellController::XianShiXinXi() {
  const YinYueWorkData& work = DataInThis;
  if (work.WorkType == YinYueBiSai) DescribeContestEntry(work, kMusicEntries.name_row);
  if (work.WorkType == YinYueZhuanJi) {
    Describe("", Labelled(game_ui::kCopiesSold, work.ZongXiaoLiangNum), game_ui::kCompletedOn);
  }
  if (work.WorkType == GuanTouYinYue) {
    // The price is widened before multiplying. At 600 a sale, a 32-bit product would overflow from
    // 3,579,140 copies on.
    const std::int64_t income = std::int64_t{work.DanJia} * work.ZongXiaoLiangNum;
    Describe(TrackPrice(work.DanJia),
             Lines({Spaced(game_ui::kCopiesSold, std::to_string(work.ZongXiaoLiangNum)),
                    Spaced(game_ui::kIncome, std::to_string(income))}),
             game_ui::kCompletedOn);
  }
}

YinYueJieGaoCellController::YinYueJieGaoCellController(const std::shared_ptr<YinYueWorkData>& offer)
    : OfferRow(kMusicCommissions, offer, LookOf(*offer)) {}

YinYueChuBanCellController::YinYueChuBanCellController(const std::shared_ptr<YinYueWorkData>& work)
    : PublicationRow(work, LookOf(*work), AlbumEdition()) {}

}  // namespace oneroom
