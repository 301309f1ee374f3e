/*
 * Builds the rows of the writing career: works in progress, history and printable books. One
 * record type covers novels, comic scripts, contest stories and game designs, so the look, the
 * description and the buttons depend on WorkType. The publishing button acts at once and refreshes
 * the pages, while finishing a novel asks the player first.
 */
#include "careers/writing/rows.h"

#include "careers/frame/contest_entries.h"
#include "careers/frame/labels.h"
#include "careers/frame/serials.h"
#include "careers/pages.h"
#include "core/settings/settings_screen.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"

namespace oneroom {

namespace {

using enum XieZuoWorkType;

WorkLook LookOf(const XieZuoWorkData& work) {
  // Built before the switch because three of the four kinds show their subjects; a game design
  // doesn't.
  const WorkLook::Picks subjects{game_ui::kSubjects, &kWriting, work.XieZuoTiCaiList};
  switch (work.WorkType) {
    case ManHuaJiaoBen:
      return OwnWorkLook(work, game_ui::kScript, "script", {subjects});
    case DuanPianXiaoShuoBiSai:
      return ContestEntryLook(work, subjects);
    case YouXiSheJi:
      return GamePartLook(work, game_ui::kGameDesign, "game-design");
    // Reached by novels, the only kind without a case of its own above.
    default:
      return OwnWorkLook(work, game_ui::kNovel, CoverFor(work, "novel", 4), {subjects});
  }
}

}  // namespace

XieZuoWorkCellController::XieZuoWorkCellController(const std::shared_ptr<XieZuoWorkData>& work)
    : WorkRowOf(work, LookOf(*work)) {
  FaBuButton.on_click = [this] { DianJiFaBuButton(); };
  WanJieButton.on_click = [this] { DianJiWanJieButton(); };
}

void XieZuoWorkCellController::Describe() {
  const XieZuoWorkData& work = *DataInThis;
  // Scripts and designs get no cancel button, as they belong to a comic or a game and can't be
  // dropped alone.
  QuXiaoButton.SetShown(work.WorkType == XiaoShuo || work.WorkType == DuanPianXiaoShuoBiSai);
  switch (work.WorkType) {
    case XiaoShuo:
      // A novel has no chapter count to pass from elsewhere, hence nullopt.
      DescribeSerial(work, std::nullopt);
      // Whether the novel may be finished is decided by kNovels, and the tip goes along with that
      // answer.
      return OfferChapter(kNovels.CanFinish(work), game_text::kFinishNovelTip);
    case ManHuaJiaoBen:
      // The number of script chapters is kept on the comic, not on the script. The result of
      // ComicOf is dereferenced untested, so a script must have its comic.
      return DescribeSerial(work, GameData::Player.ComicOf(work)->JiaoBenZhangJieNum);
    case DuanPianXiaoShuoBiSai:
      return DescribeContestEntry(kStoryEntries.name_row);
    case YouXiSheJi:
      return MiaoShuText.SetText(HoursLeft(work));
  }
}

void XieZuoWorkCellController::DianJiGongZuo() {
  // Adds the button sound, then leaves the work itself to the base class.
  SettingController::PlayButtonSound();
  WorkRowOf::DianJiGongZuo();
}

void XieZuoWorkCellController::DianJiChaButton() {
  // A contest entry is cancelled without a question; a novel, which may hold published chapters,
  // asks first.
  if (DataInThis->WorkType == DuanPianXiaoShuoBiSai) return CancelNow();
  Ask(GameText(game_text::kConfirmAbandon), QueRenIndex::QuXiaoXieZuoChuangZuoXiaoShuoWork);
}

void XieZuoWorkCellController::DianJiFaBuButton() {
  // Publishes before the refresh, so the pages show the new state of the novel.
  kNovels.PublishChapter(*DataInThis);
  RefreshCareerPages();
}

void XieZuoWorkCellController::DianJiWanJieButton() {
  Ask(GameText(game_text::kConfirmFinish), QueRenIndex::WanJieXieZuoChuangZuoXiaoShuoWork);
}

XieZuoLiShiCellController::XieZuoLiShiCellController(const std::shared_ptr<XieZuoWorkData>& work)
    : HistoryRow(work, LookOf(*work)), DataInThis(*work) {}

void XieZuoLiShiCellController::XianShiXinXi() {
  // Scripts and designs match neither test and so add no description.
  if (DataInThis.WorkType == XiaoShuo) DescribeSerial(DataInThis);
  if (DataInThis.WorkType == DuanPianXiaoShuoBiSai) DescribeContestEntry(DataInThis, kStoryEntries.name_row);
}

// The edition's chapters, printing cost and profit are read once, when the row is built.
XieZuoChuBanCellController::XieZuoChuBanCellController(const std::shared_ptr<XieZuoWorkData>& work)
    : PublicationRow(
          work, LookOf(*work),
          BookEdition(Labelled(game_ui::kChapters, work->ZhangJieNum()), work->GetYinShuaJiaGe(), work->GetLiRun())) {}

}  // namespace oneroom
