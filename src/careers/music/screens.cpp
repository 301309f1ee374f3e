/*
 * Sets up the two music screens and the forms that start a stock track or an album. Both forms
 * share one base, which checks for room, then the title and picks, and then calls the start
 * function it was given. The forms differ in the number of themes, the preview and that function.
 * The works screen also lists works, offers and albums to print, and the other screen lists the
 * abilities.
 */
#include "careers/music/screens.h"

#include <utility>

#include "careers/frame/labels.h"
#include "careers/music/market.h"
#include "careers/music/rows.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"

namespace oneroom {

namespace {

constexpr int GuanTouZhuTiXuanZeMaxNum = 2;
constexpr int YinYueZhuanJiZhuTiXuanZeMaxNum = 4;

// The fewest and the most are equal, so a work has exactly one style.
constexpr PickRule kStyleRule{.career = kMusic,
                              .ids = YinYueManager::FengGeId,
                              .fewest = 1,
                              .most = 1,
                              .heading = game_ui::kMusicStyles,
                              .hint = game_ui::kPickMusicStylesHint,
                              .too_many = game_text::kTooManyMusicStyles,
                              .too_few = game_text::kTooFewMusicStyles};

// One count serves as both limits, so the number of themes is exact: two for a stock track, four
// for an album.
constexpr PickRule ThemeRule(int count) {
  return {.career = kMusic,
          .ids = YinYueManager::ZhuTiId,
          .fewest = count,
          .most = count,
          .heading = game_ui::kMusicThemes,
          .hint = game_ui::kPickMusicThemesHint,
          .too_many = game_text::kTooManyMusicThemes,
          .too_few = game_text::kTooFewMusicThemes};
}

// The music forms leave a space after the label.
std::string SpacedWorkload(int hours) { return Spaced(game_ui::kWorkload, HoursText(hours)); }

// Stock tracks and albums are both made of a style and some themes.
class MusicForm : public CreationForm {
 protected:
  using Start = void (*)(std::string title, std::vector<int> abilities);

  // The lists are added in the order the members are declared, not the order written here, so
  // swapping styles_ and themes_ below would swap the two calls.
  MusicForm(std::string name, int kind_label, std::string_view note, int themes, Start start)
      : CreationForm(std::move(name), kind_label, note),
        styles_(AddPicks("FengGe", kStyleRule)),
        themes_(AddPicks("ZhuTi", ThemeRule(themes))),
        start_(start) {}

 private:
  // Nothing is started until every check has passed. Room is checked first, so a full career is
  // reported before a missing title or pick.
  bool Create() override {
    if (kMusic.IsFull()) return Refuse(game_text::kMusicFull);
    if (!CheckTitleAndPicks()) return false;
    // The style must come first and the themes after it, the order the start functions are
    // promised. A stock track passes three ids and an album five.
    std::vector<int> abilities = styles_.Picked();
    for (const int theme : themes_.Picked()) abilities.push_back(theme);
    start_(title(), std::move(abilities));
    return true;
  }

  PickList& styles_;
  PickList& themes_;
  // A plain function pointer, so a start function cannot carry any state of its own.
  Start start_;
};

struct StockTrackForm : MusicForm {
  StockTrackForm()
      : MusicForm("GuanTou", game_ui::kStockTrack, GameUi(game_ui::kTrackNote), GuanTouZhuTiXuanZeMaxNum,
                  StartStockTrack) {}

  std::string Preview() const override {
    return TrackPrice(YinYueManager::GuanTouYinYueDanJia) + kGap +
           SpacedWorkload(YinYueManager::GuanTouYinYueGongZuoTime);
  }
};

// The album's terms stand under its hours, so it has no note of its own.
struct AlbumForm : MusicForm {
  AlbumForm() : MusicForm("ZhuanJi", game_ui::kAlbum, "", YinYueZhuanJiZhuTiXuanZeMaxNum, StartAlbum) {}

  // The cost and price are read again on each call, so they follow PlayerData. A note handed to
  // the constructor would keep the values of that moment.
  std::string Preview() const override {
    return Lines({SpacedWorkload(YinYueManager::YinYueZhuanJiZhiZuoTime),
                  CopyCostAndPrice(game_ui::kAlbumNote, PlayerData::YinYueZhuanJiZhiZuoChengBen,
                                   PlayerData::YinYueZhuanJiShouJia, 0)});
  }
};

// The test that picks works from the music history for publication rows. It lets albums through
// and keeps stock tracks and the rest out.
bool CanBePrinted(const YinYueWorkData& work) { return work.WorkType == YinYueWorkType::YinYueZhuanJi; }

}  // namespace

YinYueController::YinYueController()
    : WorkScreen("YinYue", game_ui::kMusicTitle, kMusic, &XingDongController::YinYueWork) {
  // The first row class is for works in progress, the second for the history.
  ListWorks<YinYueWorkCellController, YinYueLiShiCellController>(kMusic);
  ListOffers<YinYueJieGaoCellController>(game_ui::kMusicCommission, kMusicCommissions.offers);
  AddForm<StockTrackForm>();
  AddForm<AlbumForm>();
  ListPublications<YinYueChuBanCellController>(PublicationTerms(game_ui::kAlbumPublicationTerms), kMusic.history,
                                               CanBePrinted);
}

YinYueNengLiController::YinYueNengLiController() : AbilityScreen("YinYue", kMusic, QueRenIndex::JieSuoYinYueNengLi) {
  AddAbilities(game_ui::kMusicStyles, YinYueManager::FengGeId);
  AddAbilities(game_ui::kMusicThemes, YinYueManager::ZhuTiId, LockedLine::kSaysLocked);
}

}  // namespace oneroom
