/*
 * Sets up the painting screens and the forms for comics and art books. Each form checks for room,
 * then the title and picks, before it starts anything. A comic draws on two careers, so its form
 * needs room in writing as well and takes its subjects from there. The works screen lists works,
 * offers and what can be printed, and passes on the confirmed finish of a comic.
 */
#include "careers/painting/screens.h"

#include "careers/frame/labels.h"
#include "careers/frame/serials.h"
#include "careers/painting/market.h"
#include "careers/painting/rows.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/numbers.h"

namespace oneroom {

namespace {

constexpr int ZhuTiXuanZeMaxNum = 3;

// Both limits are three, so an art book has exactly three themes.
constexpr PickRule kThemeRule{.career = kPainting,
                              .ids = HuiHuaManager::ZhuTiId,
                              .fewest = ZhuTiXuanZeMaxNum,
                              .most = ZhuTiXuanZeMaxNum,
                              .heading = game_ui::kPaintingThemes,
                              .hint = game_ui::kPickPaintingThemesHint,
                              .too_many = game_text::kTooManyPaintingThemes,
                              .too_few = game_text::kTooFewPaintingThemes};

class ComicForm : public CreationForm {
 public:
  ComicForm()
      : CreationForm("ManHua", game_ui::kComic,
                     CopyCostAndPrice(game_ui::kComicNote, PlayerData::ManHuaMeiZhangYinShuaChengBen,
                                      PlayerData::ManHuaMeiZhangShouJia)) {
    // The lists are filled by the initialisers at the end of the class, which run before this
    // body, so subjects_ can be used here. Its button opens the writing abilities because the
    // subjects are unlocked there.
    subjects_.QuJieSuoButton.SetShown(true);
    subjects_.QuJieSuoButton.on_click = [] { OpenPanel("XieZuoNengLiJieMian"); };
  }

 private:
  // A comic starts one work in writing and one in painting, so both need room before either is
  // started. If both are full, the player hears about writing.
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

// The options stand in the order of kArtBookSizes, which lets Size use the chosen position as an
// index.
std::vector<std::string> PageCounts() {
  std::vector<std::string> counts;
  counts.reserve(kArtBookSizes.size());
  for (const ArtBookSize& size : kArtBookSizes) counts.push_back(std::to_string(size.pages));
  return counts;
}

class ArtBookForm : public CreationForm {
 public:
  ArtBookForm()
      : CreationForm("HuaJi", game_ui::kArtBook,
                     CopyCostAndPrice(game_ui::kArtBookNote, PlayerData::HuaJiMeiZhangYinShuaChengBen,
                                      PlayerData::HuaJiMeiZhangShouJia)) {}

 private:
  // at throws if the choice is outside 0 to 2, and a negative one becomes a huge index and throws
  // as well.
  const ArtBookSize& Size() const { return kArtBookSizes.at(static_cast<std::size_t>(pages_.Chosen())); }

  // The middle size, 50 pages, shows 100 hours and a bonus of 0.05 as a percentage without
  // decimals.
  std::string Preview() const override {
    return Workload(Size().hours) + kGap + GameUi(game_ui::kSalesBonus) + Percent(Size().sales_bonus, 0);
  }

  bool Create() override {
    if (kPainting.IsFull()) return Refuse(game_text::kPaintingFull);
    if (!CheckTitleAndPicks()) return false;
    StartArtBook(title(), themes_.Picked(), Size());
    return true;
  }

  PickList& themes_ = AddPicks("ZhuTi", kThemeRule);
  OptionList& pages_ = AddOptions("YeShu", GameUi(game_ui::kPages), GameUi(game_ui::kPagesHint), PageCounts());
};

// Art books always pass, while a comic is left to the rules in kComics.
bool CanBePrinted(const HuiHuaWorkData& work) {
  return work.WorkType == HuiHuaWorkType::HuaJi || kComics.CanBePrinted(work);
}

}  // namespace

HuiHuaController::HuiHuaController()
    : WorkScreen("HuiHua", game_ui::kPaintingTitle, kPainting, &XingDongController::HuiHuaWork) {
  ListWorks<HuiHuaWorkCellController, MeiShuLiShiCellController>(kPainting);
  ListOffers<MeiShuJieGaoCellController>(game_ui::kPaintingCommission, kPaintingCommissions.offers);
  AddForm<ComicForm>();
  AddForm<ArtBookForm>();
  // The terms quote the same chapters_to_print that kComics holds, so the number is not repeated
  // here.
  ListPublications<MeiShuChuBanCellController>(
      PublicationTerms(game_ui::kPaintingPublicationTerms, kComics.chapters_to_print), kPainting.history, CanBePrinted);
}

void HuiHuaController::WanJieWork() { Confirm(FinishComic); }

HuiHuaNengLiController::HuiHuaNengLiController() : AbilityScreen("HuiHua", kPainting, QueRenIndex::JieSuoHuiHuaNengLi) {
  AddAbilities(game_ui::kTechniques, HuiHuaManager::JiQiaoId);
  AddAbilities(game_ui::kPaintingStyles, HuiHuaManager::FengGeId);
  AddAbilities(game_ui::kPaintingThemes, HuiHuaManager::ZhuTiId);
}

}  // namespace oneroom
