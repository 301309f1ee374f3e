/*
 * Builds the list rows for games, both those in progress and those released. A row in progress
 * offers the release only once the parts allow it, then hands the work to FaBuYouXi and refreshes
 * the pages. A released game's row shows its price, copies sold and income.
 */
#include "careers/programming/rows.h"

#include "careers/frame/game_parts.h"
#include "careers/frame/labels.h"
#include "careers/pages.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/numbers.h"

namespace oneroom {

namespace {

// Shared by both rows; the caller's kind is what tells a program from a released game.
WorkLook LookOf(const BianChengWorkData& game, int kind) {
  WorkLook look = GamePartLook(game, kind, CoverFor(game, "game", 4));
  look.picks = {{game_ui::kGameTypes, &kProgramming, game.YouXiLeiXingList},
                {game_ui::kGameElements, &kProgramming, game.YouXiYuanSuList}};
  return look;
}

}  // namespace

BianChengWorkCellController::BianChengWorkCellController(const std::shared_ptr<BianChengWorkData>& work)
    : WorkRowOf(work, LookOf(*work, game_ui::kProgram)) {
  FaBuButton.on_click = [this] { DianJiFaBuButton(); };
}

void BianChengWorkCellController::Describe() {
  const BianChengWorkData& game = *DataInThis;
  MiaoShuText.SetText(Lines({Labelled(game_ui::kGamePrice, game.DanJia), HoursLeft(game)}));
  WaitFor(IsDesignDone(game), game_text::kDesignComesFirst);
  // The button appears when the program's own hours are done, but stays disabled until the whole
  // game is, for example while the music is unfinished.
  FaBuButton.SetShown(game.IsDone());
  FaBuButton.SetEnabled(IsGameDone(game));
}

void BianChengWorkCellController::DianJiChaButton() {
  // Only asks; nothing is removed before the player answers.
  Ask(GameText(game_text::kConfirmCancelGame), QueRenIndex::QuXiaoYouXiWork);
}

void BianChengWorkCellController::DianJiFaBuButton() {
  FaBuYouXi(*DataInThis);
  // Comes after the release, so the refreshed pages see the work gone from the current list and
  // present in the history.
  RefreshCareerPages();
}

BianChengLiShiCellController::BianChengLiShiCellController(const std::shared_ptr<BianChengWorkData>& work)
    : HistoryRow(work, LookOf(*work, game_ui::kGame)), DataInThis(*work) {}

void BianChengLiShiCellController::XianShiXinXi() {
  Describe(Labelled(game_ui::kGamePrice, DataInThis.DanJia),
           Lines({Spaced(game_ui::kGamesSold, std::to_string(DataInThis.ZhenShiXiaoLiang)),
                  Spaced(game_ui::kIncome, Shortest(DataInThis.Money()))}),
           game_ui::kReleasedOn);
}

}  // namespace oneroom
