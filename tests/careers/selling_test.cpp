/*
 * Covers what finished works earn as printed copies and as stock tracks. Works are put straight
 * into the history, then published, printed and stored through the screens or marked as stocked by
 * the fixture. Copies from all careers share one warehouse, whose level sets both its room and its
 * weekly rent, and player.XiaoShouChuBanWu sells from them. Random sales are checked by repeating
 * a day many times.
 */
#include <climits>

#include "careers/career_test.h"
#include "careers/music/market.h"
#include "core/records/statistics_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Adds ways to stock a work without paying for it and to measure how many copies it sells in a
// day.
class SellingTest : public CareerTest {
 protected:
  // Puts a work into the history as already published, with this many copies, and charges nothing.
  // The warehouse level is not touched, so a test that depends on room has to set it.
  template <class Work>
  static Work& Stocked(const CareerOf<Work>& career, decltype(Work::WorkType) kind, int copies) {
    Work& work = AddToHistory(career, kind);
    work.isChuBan = true;
    work.KuCunNum = copies;
    return work;
  }

  // The fewest and the most copies that a work sells on a day when it has sold so many before.
  std::pair<int, int> DailySales(PrintableWork& work, int sold) {
    // Starts reversed, so that the first day replaces both ends.
    std::pair range(INT_MAX, 0);
    for (int i = 0; i < 400; ++i) {
      // A sale changes the stock, the total sold and the popularity, so all three are put back
      // before each of the 400 days. A stock of 1000 is far above the expected demand and does not
      // limit it.
      work.KuCunNum = 1000;
      work.ZongXiaoLiangNum = sold;
      player.RenQi_Other = 0;
      player.XiaoShouChuBanWu();
      range = {std::min(range.first, 1000 - work.KuCunNum), std::max(range.second, 1000 - work.KuCunNum)};
    }
    // All printed works are sold in the same call. Without stock this one stays out of the
    // measurements that follow.
    work.KuCunNum = 0;
    return range;
  }
};

TEST_F(SellingTest, OnlyArtBooksAndLongFinishedComicsAreListed) {
  // Nine chapters are one too few, ten are enough, and forty do not help while the comic is
  // unfinished.
  for (const auto& [title, chapters, finished] : {std::tuple{"短", 9, true}, {"够", 10, true}, {"长", 40, false}}) {
    HuiHuaWorkData& comic = AddToHistory(kPainting, HuiHuaWorkType::ManHuaLianZai);
    comic.Name = title;
    comic.SetZhangJieNum(chapters);
    comic.isWanJie = finished;
  }
  AddToHistory(kPainting, HuiHuaWorkType::ChaHuaBiSai);
  AddToHistory(kPainting, HuiHuaWorkType::HuaJi).Name = "集";
  // The work added last is listed first, so the art book stands above the comic.
  Play(
      "tap HuiHuaButton\ntap ChuBanToggle\nexpect ChuBanContent/0/BiaoTiText 集\nexpect ChuBanContent/1/BiaoTiText 够");
  EXPECT_FALSE(game().InSight("ChuBanContent/2"));
}

TEST_F(SellingTest, PublishingAndPrintingNeedCashAndRoomInTheSharedWarehouse) {
  const YinYueWorkData& album = AddToHistory(kMusic, YinYueWorkType::YinYueZhuanJi);
  // The album would bring a run of 1000, and with 1001 novels in store that makes 2001 for a room
  // of 2000.
  XieZuoWorkData& novel = Stocked(kWriting, XieZuoWorkType::XiaoShuo, 1001);
  player.ChuBanCangKuLevel = 1;
  apartment.money = 9999;
  Play("tap YinYueButton\ntap ChuBanToggle\ntap ChuBanButton");
  EXPECT_EQ(Dismiss(), GameText(game_text::kNotEnoughCash));
  // Publishing costs 10000, which leaves 14999, one short of the 15000 for printing. The run would
  // not fit either, so cash is checked before room.
  apartment.money = 24999;
  Play("tap ChuBanButton\ntap YinShuaButton");
  EXPECT_EQ(Dismiss(), GameText(game_text::kNotEnoughCash));
  apartment.money = 15000;
  Play("tap YinShuaButton");
  EXPECT_EQ(Dismiss(), GameText(game_text::kRunDoesNotFit));

  // One novel fewer makes the stock exactly 2000, and a full warehouse is allowed.
  novel.KuCunNum = 1000;
  Play("tap YinShuaButton\nexpect CangKuText 2000/2000");
  EXPECT_EQ(apartment.Money(), 0);
  EXPECT_EQ(GameData::TongJi.ZongShouRu, -25000);
  EXPECT_EQ(GameData::TongJi.ZongZhiChu, 25000);
  Play("tap XiaoHuiButton\ntap XiaoHuiButton");
  EXPECT_EQ(album.KuCunNum, 0);
}

TEST_F(SellingTest, TheWarehouseCostsTheNextRentToGrowAndShrinksOnlyAroundItsStock) {
  // Growing costs the rent of the level reached, 800 for each level, so five steps add up to
  // 12000. At level 0 there is no button to shrink, and at level 5 none to grow.
  apartment.money = 800 + 1600 + 2400 + 3200 + 4000;
  Play("tap XieZuoButton\ntap ChuBanToggle\nabsent CangKuJiangJiButton");
  Play("repeat 5\ntap CangKuShengJiButton\nend\nabsent CangKuShengJiButton");
  EXPECT_EQ(apartment.Money(), 0);

  // The first tap goes from level 5 to 4, where 8000 copies still fit. Level 3 would be too small,
  // so the second tap is refused.
  Stocked(kPainting, HuiHuaWorkType::HuaJi, 8000);
  Play("tap CangKuJiangJiButton\ntap CangKuJiangJiButton");
  EXPECT_EQ(Dismiss(), GameText(game_text::kStockDoesNotFit));
  Play("tap CangKuShengJiButton");
  EXPECT_EQ(Dismiss(), GameText(game_text::kNotEnoughCash));
  EXPECT_EQ(player.ChuBanCangKuLevel, 4);
}

TEST_F(SellingTest, RentIsDueAtTheEndOfAWeekAndUnpaidRentLosesEverything) {
  const YinYueWorkData& album = Stocked(kMusic, YinYueWorkType::YinYueZhuanJi, 1000);
  player.ChuBanCangKuLevel = 3;
  // Jumps to 23:29 on the given day and lets one minute pass, so the rent at 23:30 is met without
  // crossing midnight and its other events.
  const auto reach_half_past_eleven = [&](int day, float cash) {
    apartment.dayNum = day;
    apartment.minuteNum = 23 * kMinutesPerHour + 29;
    apartment.money = cash;
    game().AddMinutes(1);
    return apartment.Money();
  };
  EXPECT_EQ(reach_half_past_eleven(6, 2400), 2400);
  // Three levels at 800 make 2400, due on days divisible by 7. Having exactly that much is enough.
  EXPECT_EQ(reach_half_past_eleven(7, 2400), 0);
  EXPECT_EQ(album.KuCunNum, 1000);
  // One short, and nothing is taken: the cash stays, but the level and the copies of all works go.
  EXPECT_EQ(reach_half_past_eleven(14, 2399), 2399);
  EXPECT_EQ(std::pair(player.ChuBanCangKuLevel, album.KuCunNum), std::pair(0, 0));
  EXPECT_TRUE(FeedHas(GameText(game_text::kWarehouseLost)));
}

TEST_F(SellingTest, DemandFollowsTheGapToEachMarketsSize) {
  XieZuoWorkData& novel = Stocked(kWriting, XieZuoWorkType::XiaoShuo, 0);
  novel.YueDuLiang = 120000;
  EXPECT_EQ(DailySales(novel, 90), std::pair(11, 32));
  EXPECT_EQ(DailySales(novel, 200), std::pair(0, 10));
  // A paid novel sells the same 11 to 32 copies after 890 as a free one after 90, so with equal
  // readers its market is 800 copies larger.
  novel.isFuFei = true;
  EXPECT_EQ(DailySales(novel, 890), std::pair(11, 32));

  HuiHuaWorkData& book = Stocked(kPainting, HuiHuaWorkType::HuaJi, 0);
  book.ZuiHouWanChengMeiShuZhi = 8000;
  // Both ends are compared exactly, so the 400 days must reach the lowest and the highest sale.
  EXPECT_EQ(DailySales(book, 900), std::pair(10, 29));
  EXPECT_EQ(DailySales(book, 950), std::pair(1, 10));

  YinYueWorkData& album = Stocked(kMusic, YinYueWorkType::YinYueZhuanJi, 0);
  album.ZuiHouWanChengYinYue = 7000;
  EXPECT_EQ(DailySales(album, 900), std::pair(10, 19));
}

TEST_F(SellingTest, SalesStopAtTheStockAndEachKindHasItsPrice) {
  HuiHuaWorkData& comic = Stocked(kPainting, HuiHuaWorkType::ManHuaLianZai, 2);
  comic.SetZhangJieNum(12);
  comic.YueDuLiang = 1000000;
  YinYueWorkData& album = Stocked(kMusic, YinYueWorkType::YinYueZhuanJi, 7);
  album.ZuiHouWanChengYinYue = 7000;
  player.XiaoShouChuBanWu();
  // The second day finds no stock left and adds nothing to the feed or the cash.
  player.XiaoShouChuBanWu();
  // Two comics bring 36, or 18 each, and seven albums bring 210, or 30 each, which makes the 246
  // below.
  EXPECT_EQ(Feed(), Fill(GameText(game_text::kComicsSold), {{"[m]", "36.0"}}) + "\n" +
                        Fill(GameText(game_text::kAlbumsSold), {{"[m]", "210"}}));
  EXPECT_EQ(apartment.Money(), kCash + 246);
  EXPECT_EQ(GameData::TongJi.ZongShouRu, 246);
  EXPECT_FLOAT_EQ(player.RenQi_Other, 1001.4f);
  EXPECT_EQ(album.ZongXiaoLiangNum, 7);
}

TEST_F(SellingTest, StockTracksSellByChanceAndAlbumsNeverThatWay) {
  YinYueWorkData& track = AddToHistory(kMusic, YinYueWorkType::GuanTouYinYue);
  YinYueWorkData& album = AddToHistory(kMusic, YinYueWorkType::YinYueZhuanJi);
  track.ZuiHouWanChengYinYue = album.ZuiHouWanChengYinYue = 8000;
  track.DanJia = 600;
  for (int day = 0; day < 1000; ++day) YinYueManager::GuanTouYinYueMeiDayXiaoShou();
  // About one sale in ten days. With at most one a day the standard deviation is near 9.5, so 35
  // leaves wide room for chance.
  EXPECT_NEAR(track.ZongXiaoLiangNum, 100, 35);
  EXPECT_EQ(album.ZongXiaoLiangNum, 0);
  EXPECT_EQ(apartment.Money(), kCash + static_cast<float>(600 * track.ZongXiaoLiangNum));
}

}  // namespace
}  // namespace oneroom
