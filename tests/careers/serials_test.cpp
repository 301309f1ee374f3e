/*
 * Checks works that come out chapter by chapter, and the readers they gather afterwards. A serial
 * has a work in progress and, from its first chapter on, one entry in the history that later
 * chapters update. A comic has a script among the writing works as well, and the two advance in
 * turn. Readers then bring popularity, and income if the novel is paid, while interest fades with
 * the days.
 */
#include "careers/career_test.h"
#include "careers/painting/works.h"
#include "careers/writing/works.h"
#include "core/tables/text_rows/game_ui.h"

namespace oneroom {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Starts each serial through the functions of its career, then moves it on through the screens.
class SerialTest : public CareerTest {
 protected:
  // Returns the work in progress. The published serial is a separate entry in the history, which
  // exists once the first chapter is out.
  static XieZuoWorkData& StartNovel() { return StartWriting(XieZuoWorkType::XiaoShuo, "书", {3001}, true); }
  // The closing right-click leaves the career screen, so that the next call can start from the
  // dock again.
  void Tap(const std::string& career, const std::string& button) {
    Play("tap " + career + "Button\ntap " + button + "\nright-click");
  }
};

TEST_F(SerialTest, ChaptersMoveTheSnapshotsHalfwayAndFinishingCopiesNone) {
  XieZuoWorkData& novel = StartNovel();
  Work("XieZuo");
  Tap("XieZuo", "FaBuButton");
  const XieZuoWorkData& published = *kWriting.history.at(0);
  // A chapter moves the snapshot halfway to the current attribute and drops the fraction. From 0
  // to 1015 that gives 507, and from 507 to 1030 it gives 768.
  EXPECT_EQ(published.ZuiHouWanChengXieZuoZhi, 1015 / 2);
  EXPECT_EQ(published.ZuiHouWanChengChuangYiZhi, 1005 / 2);
  EXPECT_EQ(std::pair(published.ZhangJieNum(), novel.ZhangJieNum()), std::pair(1, 2));

  Work("XieZuo");
  Tap("XieZuo", "FaBuButton");
  EXPECT_EQ(published.ZuiHouWanChengXieZuoZhi, (507 + 1030) / 2);
  EXPECT_FLOAT_EQ(published.YueDuLiangShuaiJianXiShu, 1.8f);

  // Finishing stays disabled through chapter 9, both before and after it is published. The tenth
  // has to be written first.
  for (int chapter = 3; chapter <= 9; ++chapter) {
    Work("XieZuo");
    Play("tap XieZuoButton");
    EXPECT_FALSE(Enabled("WanJieButton"));
    Play("tap FaBuButton");
    EXPECT_FALSE(Enabled("WanJieButton"));
    Play("right-click");
  }
  // Kept to show that finishing counts the tenth chapter but does not move the snapshot, although
  // one more action has raised the attribute.
  const int snapshot = published.ZuiHouWanChengXieZuoZhi;
  Work("XieZuo");
  Play("tap XieZuoButton\ntap WanJieButton\ntap QueRenButton\ntap ChuBanToggle\nabsent ChuBanButton");
  EXPECT_TRUE(published.isWanJie && kWriting.works.empty());
  EXPECT_EQ(kWriting.history.size(), 1U);
  EXPECT_EQ(published.ZhangJieNum(), 10);
  EXPECT_EQ(published.ZuiHouWanChengXieZuoZhi, snapshot);
  EXPECT_EQ(std::pair(published.DiYiZhangFaBuTimeDay, published.FaBuTimeDay), std::pair(1, 3));
}

TEST_F(SerialTest, AComicWaitsForEachChaptersScriptAndTakesTheScriptWithIt) {
  StartComic("画", {3001}, false);
  Play("tap HuiHuaButton");
  EXPECT_FALSE(Enabled("GongZuoButton"));
  // The script belongs to the comic, so the writing screen offers no way to cancel or finish it
  // alone.
  Play("right-click\ntap XieZuoButton\nabsent QuXiaoButton\nabsent WanJieButton\nright-click");
  // One action completes the script of a chapter, and three complete its drawings.
  Work("XieZuo");
  Work("HuiHua", 3);
  Play("tap HuiHuaButton\ntap FaBuButton");
  // Publishing moves the script on to chapter 2, and the drawing has to wait until that is
  // written.
  EXPECT_FALSE(Enabled("GongZuoButton"));
  EXPECT_EQ(kWriting.works.at(0)->ZhangJieNum(), 2);

  Play("right-click");
  Work("XieZuo");
  Work("HuiHua", 3);
  Tap("HuiHua", "FaBuButton");
  HuiHuaWorkData& published = *kPainting.history.at(0);
  // The script's quality follows the same halfway rule: 507 after the first chapter, then 768.
  EXPECT_EQ(published.JiaoBenXieZuoZhi, (1015 / 2 + 1030) / 2);

  // Giving up a published serial costs popularity by its readers, here 10 for 40000.
  published.YueDuLiang = 40000;
  const float popularity = player.RenQi_Other;
  Play("tap HuiHuaButton\ntap QuXiaoButton\ntap QueRenButton\ntap LiShiToggle\nexpect LiShiContent " +
       GameUi(game_ui::kSerialAbandoned));
  EXPECT_FLOAT_EQ(player.RenQi_Other, popularity - 10);
  EXPECT_TRUE(kWriting.works.empty() && kPainting.works.empty());
}

TEST_F(SerialTest, CancellingBeforeTheFirstChapterLeavesTheHistoryAlone) {
  // An unrelated novel in the history. Neither cancelled serial has a published entry, so this one
  // must not be marked as abandoned in their place.
  const XieZuoWorkData& other = AddToHistory(kWriting, XieZuoWorkType::XiaoShuo);
  StartNovel();
  StartComic("画", {3001}, false);
  // Cancelling the comic removes its own script from the writing works, and the novel stays.
  Play("tap HuiHuaButton\ntap QuXiaoButton\ntap QueRenButton\nright-click");
  ASSERT_EQ(kWriting.works.size(), 1U);
  Play("tap XieZuoButton\ntap QuXiaoButton\ntap QueRenButton");
  EXPECT_TRUE(kWriting.works.empty());
  EXPECT_FALSE(other.isQiKeng());
}

TEST_F(SerialTest, ReadersBringPopularityAndPayingOnesIncome) {
  player.RenQi_Other = 0;
  XieZuoWorkData& novel = AddToHistory(kWriting, XieZuoWorkType::XiaoShuo);
  novel.ZuiHouWanChengXieZuoZhi = 6250;
  novel.isFuFei = true;
  HuiHuaWorkData& comic = AddToHistory(kPainting, HuiHuaWorkType::ManHuaLianZai);
  comic.ZuiHouWanChengMeiShuZhi = 10000;
  // An art book is in the history as well but gathers no readers, so it adds nothing to the
  // popularity.
  HuiHuaWorkData& book = AddToHistory(kPainting, HuiHuaWorkType::HuaJi);
  book.ZuiHouWanChengMeiShuZhi = 10000;
  game().AddMinutes(kMinutesPerDay);

  EXPECT_THAT(novel.YueDuLiang, AllOf(Ge(700), Le(1300)));
  EXPECT_THAT(comic.YueDuLiang, AllOf(Ge(3500), Le(6500)));
  EXPECT_EQ(book.YueDuLiang, 0);
  // A reader of the paid novel brings 0.02, so 1000 readers would bring 20. The free comic adds to
  // popularity alone, at one point for 2000 readers.
  EXPECT_FLOAT_EQ(novel.Money(), static_cast<float>(novel.YueDuLiang) * 0.02f);
  EXPECT_FLOAT_EQ(apartment.Money(), kCash + novel.Money());
  EXPECT_FLOAT_EQ(player.RenQi_Other, static_cast<float>(novel.YueDuLiang + comic.YueDuLiang) / 2000);
}

TEST_F(SerialTest, InterestFadesFasterTheHigherItIs) {
  XieZuoWorkData& novel = AddToHistory(kWriting, XieZuoWorkType::XiaoShuo);
  // The loss shrinks with the interest: 20 and 10 lose three tenths, 5 loses a fifth and 4 a
  // tenth. A very small value ends just below zero, and zero itself stays as it is.
  for (const auto& [before, after] : {std::pair{20.0f, 14.0f}, {10, 7}, {5, 4}, {4, 3.6f}, {0.05f, -0.01f}, {0, 0}}) {
    novel.YueDuLiangShuaiJianXiShu = before;
    player.XieZuoLiShiYueDuLiangShouRuBianHua(1);
    EXPECT_FLOAT_EQ(novel.YueDuLiangShuaiJianXiShu, after) << before;
  }
}

}  // namespace
}  // namespace oneroom
