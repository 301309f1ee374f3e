#include "careers/writing/screens.h"

#include "careers/frame/labels.h"
#include "careers/frame/serials.h"
#include "careers/writing/market.h"
#include "careers/writing/rows.h"
#include "core/tables/text_rows/game_text.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kPublicationTerms = 4037;
constexpr int kNovelNote = 4047;
constexpr int kTitle = 21001;

class NovelForm : public CreationForm {
 public:
  NovelForm()
      : CreationForm("XiaoShuo", career_label::kNovel,
                     CopyCostAndPrice(kNovelNote, PlayerData::XiaoShuoMeiZhangYinShuaChengBen,
                                      PlayerData::XiaoShuoMeiZhangShouJia)) {}

 private:
  bool Create() override {
    if (kWriting.IsFull()) return Refuse(game_text::kWorksFull);
    if (!CheckTitleAndPicks()) return false;
    StartWriting(XieZuoWorkType::XiaoShuo, title(), subjects_.Picked(), charging_.Chosen() == kPaidOption);
    return true;
  }

  PickList& subjects_ = AddSubjects();
  OptionList& charging_ = AddFreeOrPaid(kFreeOption);
};

bool CanBePrinted(const XieZuoWorkData& work) { return kNovels.CanBePrinted(work); }

}  // namespace

XieZuoController::XieZuoController() : WorkScreen("XieZuo", kTitle, kWriting, &XingDongController::XieZuoWork) {
  ListWorks<XieZuoWorkCellController, XieZuoLiShiCellController>(kWriting);
  AddForm<NovelForm>();
  ListPublications<XieZuoChuBanCellController>(PublicationTerms(kPublicationTerms, kNovels.chapters_to_print),
                                               kWriting.history, CanBePrinted);
}

void XieZuoController::WanJieWork() {
  Confirm([](const XieZuoWorkData& novel) { kNovels.Finish(novel); });
}

XieZuoNengLiController::XieZuoNengLiController() : AbilityScreen("XieZuo", kWriting, QueRenIndex::JieSuoXieZuoNengLi) {
  AddAbilities(career_label::kSubjects, XieZuoManager::TiCaiId);
}

}  // namespace oneroom
