/*
 * Assembles the writing screens and the form that starts a novel. The work screen lists current
 * works, history and the novels that may be printed, and passes a confirmed finish on to kNovels.
 * The ability screen lists the subjects.
 */
#include "careers/writing/screens.h"

#include "careers/frame/labels.h"
#include "careers/frame/serials.h"
#include "careers/writing/market.h"
#include "careers/writing/rows.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"

namespace oneroom {

namespace {

class NovelForm : public CreationForm {
 public:
  NovelForm()
      : CreationForm("XiaoShuo", game_ui::kNovel,
                     CopyCostAndPrice(game_ui::kNovelNote, PlayerData::XiaoShuoMeiZhangYinShuaChengBen,
                                      PlayerData::XiaoShuoMeiZhangShouJia)) {}

 private:
  bool Create() override {
    // A full list is refused first, before the title and picks are checked. Returning false means
    // that nothing was started.
    if (kWriting.IsFull()) return Refuse(game_text::kWorksFull);
    if (!CheckTitleAndPicks()) return false;
    // Only the paid option makes the novel paid; the list starts on the free one.
    StartWriting(XieZuoWorkType::XiaoShuo, title(), subjects_.Picked(), charging_.Chosen() == kPaidOption);
    return true;
  }

  // Member initializers run in declaration order after the base constructor, so the subjects are
  // added to the form before the charging options.
  PickList& subjects_ = AddSubjects();
  OptionList& charging_ = AddFreeOrPaid(kFreeOption);
};

// Wraps the member call in a plain function that the publication list can take as its filter over
// the history.
bool CanBePrinted(const XieZuoWorkData& work) { return kNovels.CanBePrinted(work); }

}  // namespace

XieZuoController::XieZuoController()
    : WorkScreen("XieZuo", game_ui::kWritingTitle, kWriting, &XingDongController::XieZuoWork) {
  ListWorks<XieZuoWorkCellController, XieZuoLiShiCellController>(kWriting);
  AddForm<NovelForm>();
  ListPublications<XieZuoChuBanCellController>(
      PublicationTerms(game_ui::kNovelPublicationTerms, kNovels.chapters_to_print), kWriting.history, CanBePrinted);
}

void XieZuoController::WanJieWork() {
  // The lambda runs on the work that Confirm supplies, so this method doesn't choose the novel
  // itself.
  Confirm([](const XieZuoWorkData& novel) { kNovels.Finish(novel); });
}

XieZuoNengLiController::XieZuoNengLiController() : AbilityScreen("XieZuo", kWriting, QueRenIndex::JieSuoXieZuoNengLi) {
  AddAbilities(game_ui::kSubjects, XieZuoManager::TiCaiId);
}

}  // namespace oneroom
