/*
 * Builds the painting career's rows for works in progress, history, offers and publications. The
 * look and the edition are worked out from the work before the shared row base is built, and the
 * text is filled in later by type. A comic in progress has two more buttons: one publishes a
 * chapter straight away, the other asks before the comic is finished.
 */
#include "careers/painting/rows.h"

#include "careers/frame/contest_entries.h"
#include "careers/frame/labels.h"
#include "careers/frame/serials.h"
#include "careers/pages.h"
#include "core/tables/images_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"

namespace oneroom {

namespace {

using enum HuiHuaWorkType;

WorkLook LookOf(const HuiHuaWorkData& work) {
  const WorkLook::Picks themes{game_ui::kPaintingThemes, &kPainting, work.HuiHuaZhuTiList};
  switch (work.WorkType) {
    case JieGao:
      return CommissionLook(work, game_ui::kPaintingCommission, ImagesData::HuiHuaJieGaoImageDic,
                            GameConfig::HuiHuaJieGaoConfig, LocalizationData::Game_HuiHuaJieGao_Name_csv);
    case ManHuaLianZai:
      // A comic's subjects are abilities of the writing career, so they are looked up there and
      // not in painting.
      return OwnWorkLook(work, game_ui::kComic, CoverFor(work, "comic", 4),
                         {{game_ui::kSubjects, &kWriting, work.XieZuoTiCaiList}});
    case ChaHuaBiSai:
      return ContestEntryLook(work, themes);
    case YouXiMeiShu:
      return GamePartLook(work, game_ui::kGameArt, "game-art");
    // Art books come here.
    default:
      return OwnWorkLook(work, game_ui::kArtBook, CoverFor(work, "artbook", 2), {themes});
  }
}

// An art book keeps its page count in the chapter number, where StartArtBook puts it, so 50 here
// means 50 pages.
std::string PageCount(const HuiHuaWorkData& book) {
  return GameUi(game_ui::kPages) + Labelled(game_ui::kColon, book.ZhangJieNum());
}

// Whatever is not an art book is priced as a comic. That holds because the screen lets just art
// books and printable comics through to the publication rows.
Edition EditionOf(const HuiHuaWorkData& work) {
  if (work.WorkType == HuaJi) return BookEdition(PageCount(work), work.GetHuaJiYinShuaJiaGe(), work.GetHuaJiLiRun());
  return BookEdition(Labelled(game_ui::kChapters, work.ZhangJieNum()), work.GetManHuaYinShuaJiaGe(),
                     work.GetManHuaLiRun());
}

}  // namespace

HuiHuaWorkCellController::HuiHuaWorkCellController(const std::shared_ptr<HuiHuaWorkData>& work)
    : WorkRowOf(work, LookOf(*work)) {
  // The handlers capture this row, so they must not be called after it is gone.
  FaBuButton.on_click = [this] { DianJiFaBuButton(); };
  WanJieButton.on_click = [this] { DianJiWanJieButton(); };
}

void HuiHuaWorkCellController::Describe() {
  const HuiHuaWorkData& work = *DataInThis;
  switch (work.WorkType) {
    case JieGao:
      return DescribeCommission(work);
    case ManHuaLianZai:
      DescribeSerial(work, work.JiaoBenZhangJieNum);
      // A comic's chapter is drawn from a script, so the row waits until isHuiHuaStart holds and
      // shows the script text as the reason.
      WaitFor(work.isHuiHuaStart(), game_text::kScriptComesFirst);
      return OfferChapter(kComics.CanFinish(work), game_text::kFinishComicTip);
    case ChaHuaBiSai:
      return DescribeContestEntry(kIllustrationEntries.name_row);
    case HuaJi:
      return MiaoShuText.SetText(Lines({PageCount(work), HoursLeft(work)}));
    case YouXiMeiShu:
      return DescribeArtOrMusicOfGame(work.WaiBaoIndex() > 0, work.WaiBaoMiaoShu());
  }
}

// Commissions, comics and art books each ask first, with a QueRenIndex of their own. Illustration
// entries and game art are cancelled without a question.
void HuiHuaWorkCellController::DianJiChaButton() {
  switch (DataInThis->WorkType) {
    case JieGao:
      return Ask(BreachQuestion(*DataInThis), QueRenIndex::QuXiaoHuiHuaJieGaoWork);
    case ManHuaLianZai:
      return Ask(GameText(game_text::kConfirmAbandon), QueRenIndex::QuXiaoHuiHuaChuangZuoManHuaLianZaiWork);
    case HuaJi:
      return Ask(GameText(game_text::kConfirmDiscard), QueRenIndex::QuXiaoHuaJiWork);
    default:
      return CancelNow();
  }
}

// Publishing moves on the comic and also its script among the writing works, so all the career
// pages are refreshed, not just this one.
void HuiHuaWorkCellController::DianJiFaBuButton() {
  PublishComicChapter(*DataInThis);
  RefreshCareerPages();
}

// This only asks. The comic is finished by FinishComic, which HuiHuaController::WanJieWork passes
// on once the player agrees.
void HuiHuaWorkCellController::DianJiWanJieButton() {
  Ask(GameText(game_text::kConfirmFinish), QueRenIndex::WanJieHuiHuaChuangZuoManHuaLianZaiWork);
}

MeiShuLiShiCellController::MeiShuLiShiCellController(const std::shared_ptr<HuiHuaWorkData>& work)
    : HistoryRow(work, LookOf(*work)), DataInThis(*work) {}

// Commissions and game art match none of the tests and get no text here.
void MeiShuLiShiCellController::XianShiXinXi() {
  const HuiHuaWorkData& work = DataInThis;
  if (work.WorkType == ManHuaLianZai) DescribeSerial(work);
  if (work.WorkType == ChaHuaBiSai) DescribeContestEntry(work, kIllustrationEntries.name_row);
  if (work.WorkType == HuaJi) {
    Describe(PageCount(work), Labelled(game_ui::kCopiesSold, work.ZongXiaoLiangNum), game_ui::kCompletedOn);
  }
}

MeiShuJieGaoCellController::MeiShuJieGaoCellController(const std::shared_ptr<HuiHuaWorkData>& offer)
    : OfferRow(kPaintingCommissions, offer, LookOf(*offer)) {}

// The edition is worked out once, when the row is built, from the work's pages or chapters at that
// time.
MeiShuChuBanCellController::MeiShuChuBanCellController(const std::shared_ptr<HuiHuaWorkData>& work)
    : PublicationRow(work, LookOf(*work), EditionOf(*work)) {}

}  // namespace oneroom
