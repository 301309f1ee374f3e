#include "careers/painting/screens.h"

#include "careers/frame/labels.h"
#include "careers/frame/serials.h"
#include "careers/painting/market.h"
#include "careers/painting/rows.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/numbers.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kTechniques = 3009;
constexpr int kStyles = 3010;
constexpr int kPublicationTerms = 3023;
constexpr int kPagesHint = 3029;
constexpr int kSalesBonus = 3030;
constexpr int kArtBookNote = 3031;
constexpr int kComicNote = 3032;
constexpr int kTitle = 21002;

constexpr int ZhuTiXuanZeMaxNum = 3;

constexpr PickRule kThemeRule{.career = kPainting,
                              .ids = HuiHuaManager::ZhuTiId,
                              .fewest = ZhuTiXuanZeMaxNum,
                              .most = ZhuTiXuanZeMaxNum,
                              .heading = career_label::kPaintingThemes,
                              .hint = 3027,
                              .too_many = game_text::kTooManyPaintingThemes,
                              .too_few = game_text::kTooFewPaintingThemes};

class ComicForm : public CreationForm {
 public:
  ComicForm()
      : CreationForm("ManHua", career_label::kComic,
                     CopyCostAndPrice(kComicNote, PlayerData::ManHuaMeiZhangYinShuaChengBen,
                                      PlayerData::ManHuaMeiZhangShouJia)) {
    subjects_.QuJieSuoButton.SetShown(true);
    subjects_.QuJieSuoButton.on_click = [] { OpenPanel("XieZuoNengLiJieMian"); };
  }

 private:
  bool Create() override {
    if (kWriting.IsFull()) return Refuse(game_text::kWritingFull);
    if (kPainting.IsFull()) return Refuse(game_text::kPaintingFull);
    if (!CheckTitleAndPicks()) return false;
    StartComic(title(), subjects_.Picked(), charging_.Chosen() == kPaidOption);
    return true;
  }

  PickList& subjects_ = AddSubjects();
  OptionList& charging_ = AddFreeOrPaid(kFreeOption);
};

std::vector<std::string> PageCounts() {
  std::vector<std::string> counts;
  counts.reserve(kArtBookSizes.size());
  for (const ArtBookSize& size : kArtBookSizes) counts.push_back(std::to_string(size.pages));
  return counts;
}

class ArtBookForm : public CreationForm {
 public:
  ArtBookForm()
      : CreationForm("HuaJi", career_label::kArtBook,
                     CopyCostAndPrice(kArtBookNote, PlayerData::HuaJiMeiZhangYinShuaChengBen,
                                      PlayerData::HuaJiMeiZhangShouJia)) {}

 private:
  const ArtBookSize& Size() const { return kArtBookSizes.at(static_cast<std::size_t>(pages_.Chosen())); }

  std::string Preview() const override {
    return Workload(Size().hours) + kGap + GameUi(kSalesBonus) + Percent(Size().sales_bonus, 0);
  }

  bool Create() override {
    if (kPainting.IsFull()) return Refuse(game_text::kPaintingFull);
    if (!CheckTitleAndPicks()) return false;
    StartArtBook(title(), themes_.Picked(), Size());
    return true;
  }

  PickList& themes_ = AddPicks("ZhuTi", kThemeRule);
  OptionList& pages_ = AddOptions("YeShu", GameUi(career_label::kPages), GameUi(kPagesHint), PageCounts());
};

bool CanBePrinted(const HuiHuaWorkData& work) {
  return work.WorkType == HuiHuaWorkType::HuaJi || kComics.CanBePrinted(work);
}

}  // namespace

HuiHuaController::HuiHuaController() : WorkScreen("HuiHua", kTitle, kPainting, &XingDongController::HuiHuaWork) {
  ListWorks<HuiHuaWorkCellController, MeiShuLiShiCellController>(kPainting);
  ListOffers<MeiShuJieGaoCellController>(career_label::kPaintingCommission, kPaintingCommissions.offers);
  AddForm<ComicForm>();
  AddForm<ArtBookForm>();
  ListPublications<MeiShuChuBanCellController>(PublicationTerms(kPublicationTerms, kComics.chapters_to_print),
                                               kPainting.history, CanBePrinted);
}

void HuiHuaController::WanJieWork() { Confirm(FinishComic); }

HuiHuaNengLiController::HuiHuaNengLiController() : AbilityScreen("HuiHua", kPainting, QueRenIndex::JieSuoHuiHuaNengLi) {
  AddAbilities(kTechniques, HuiHuaManager::JiQiaoId);
  AddAbilities(kStyles, HuiHuaManager::FengGeId);
  AddAbilities(career_label::kPaintingThemes, HuiHuaManager::ZhuTiId);
}

}  // namespace oneroom
