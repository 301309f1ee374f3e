#include "careers/programming/rows.h"

#include "careers/frame/game_parts.h"
#include "careers/frame/labels.h"
#include "careers/pages.h"
#include "core/tables/text_rows/game_text.h"
#include "core/wording.h"
#include "platform/numbers.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kProgram = 6022;
constexpr int kReleasedOn = 6028;
constexpr int kGamesSold = 6029;

WorkLook LookOf(const BianChengWorkData& game, int kind) {
  WorkLook look = GamePartLook(game, kind, CoverFor(game, "game", 4));
  look.picks = {{career_label::kGameTypes, &kProgramming, game.YouXiLeiXingList},
                {career_label::kGameElements, &kProgramming, game.YouXiYuanSuList}};
  return look;
}

}  // namespace

BianChengWorkCellController::BianChengWorkCellController(const std::shared_ptr<BianChengWorkData>& work)
    : WorkRowOf(work, LookOf(*work, kProgram)) {
  FaBuButton.on_click = [this] { DianJiFaBuButton(); };
}

void BianChengWorkCellController::Describe() {
  const BianChengWorkData& game = *DataInThis;
  MiaoShuText.SetText(Lines({Labelled(career_label::kGamePrice, game.DanJia), HoursLeft(game)}));
  WaitFor(IsDesignDone(game), game_text::kDesignComesFirst);
  FaBuButton.SetShown(game.IsDone());
  FaBuButton.SetEnabled(IsGameDone(game));
}

void BianChengWorkCellController::DianJiChaButton() {
  Ask(GameText(game_text::kConfirmCancelGame), QueRenIndex::QuXiaoYouXiWork);
}

void BianChengWorkCellController::DianJiFaBuButton() {
  FaBuYouXi(*DataInThis);
  RefreshCareerPages();
}

BianChengLiShiCellController::BianChengLiShiCellController(const std::shared_ptr<BianChengWorkData>& work)
    : HistoryRow(work, LookOf(*work, career_label::kGame)), DataInThis(*work) {}

void BianChengLiShiCellController::XianShiXinXi() {
  Describe(Labelled(career_label::kGamePrice, DataInThis.DanJia),
           Lines({Spaced(kGamesSold, std::to_string(DataInThis.ZhenShiXiaoLiang)),
                  Spaced(career_label::kIncome, Shortest(DataInThis.Money()))}),
           kReleasedOn);
}

}  // namespace oneroom
