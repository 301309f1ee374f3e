/*
 * Checks the figures that writing, art, music and games derive from their own fields, the player
 * and the current trends: progress, readers, income, requirements and sales. The fixture fixes the
 * trend lists and a popularity of 2000 before each of its tests, and changing either can shift the
 * expected numbers. Combinations are tested apart from it, since their factor depends on the
 * arguments alone.
 */
#include <set>
#include <utility>

#include "core/fresh_records_test.h"
#include "core/records/effect_texts.h"
#include "core/records/world_data.h"
#include "core/tables/combinations.h"
#include "core/tables/localization_data.h"

namespace oneroom {
namespace {

class Works : public FreshRecords {
 protected:
  Works() {
    world.XieZuoLiuXingTiCaiList = world.MeiShuLiuXingZhuTiList = {3001, 3002, 3003, 3004};
    world.YinYueLiuXingList = world.BianChengLiuXingYuanSuList = {3001, 3002, 3003, 3004};
    player.RenQi_Other = 2000;
  }
};

TEST_F(Works, ProgressIsRoundedAndNeverPassesTheEnd) {
  XieZuoWorkData chapter;
  BianChengWorkData game;
  // With Time still 0 there is nothing to divide by, and the work counts as complete.
  EXPECT_EQ(game.JinDu(), 1) << "no hours needed";

  chapter.Time = game.Time = 3;
  chapter.YiGongZuoTime = game.YiGongZuoTime = 1;
  // A chapter rounds 1/3 to three decimals, a game to four.
  EXPECT_EQ(chapter.JinDu(), 0.333f);
  EXPECT_EQ(game.JinDu(), 0.3333f);

  game.Time = 10;
  // The next action takes the hours left, at most 4: 10 gives 4, 3 gives 3, and 12 worked of 10
  // gives 0 rather than -2.
  for (const auto& [worked, next_action] : {std::pair{0, 4}, {7, 3}, {12, 0}}) {
    game.YiGongZuoTime = worked;
    EXPECT_EQ(game.DanCiGongZuoTime(), next_action);
  }
  EXPECT_EQ(game.JinDu(), 1);
}

TEST(Combinations, EachOneThatIsWhollyChosenMultiplies) {
  const Combinations combinations = {{1, {1, 2}, 1.2f}, {2, {2, 3}, 1.5f}, {3, {3, 4}, 7}, {4, {5}, -1}};
  // Holds all of {1, 2} and all of {2, 3}, in whatever order: 1.2 * 1.5 = 1.8. Of {3, 4} only a
  // part is chosen, so its 7 stays out.
  EXPECT_FLOAT_EQ(CombinationFactor(combinations, std::array{3, 2, 1}), 1.8f);
  EXPECT_EQ(CombinationFactor(combinations, std::array{1, 4}), 1);
  // Both {1, 2} and {5} are complete, but their product of -1.2 is not used and the answer is the
  // neutral 1.
  EXPECT_EQ(CombinationFactor(combinations, std::array{1, 2, 5}), 1);
}

TEST_F(Works, AComicGainsReadersByItsQualityTrendAndChapters) {
  HuiHuaWorkData comic;
  comic.ZuiHouWanChengChuangYiZhi = comic.JiaoBenXieZuoZhi = 1000;
  comic.ZuiHouWanChengMeiShuZhi = 3000;
  comic.XieZuoTiCaiList = {3001};
  comic.SetZhangJieNum(2);
  EXPECT_EQ(comic.YueDuLiangZengLiang(), 9900);
  EXPECT_EQ(comic.ShouRuZengLiang(9900), 0);
  comic.isFuFei = true;
  // Charging leaves a fifth of the 9900 readers, each worth 0.06, so 1980 bring 118.8. Finishing
  // the comic then raises the gain by half, to 2970.
  EXPECT_EQ(comic.YueDuLiangZengLiang(), 1980);
  EXPECT_EQ(comic.ShouRuZengLiang(1980), 118.8f);
  comic.isWanJie = true;
  EXPECT_EQ(comic.YueDuLiangZengLiang(), 2970);
  // A decay factor below zero stops the growth instead of taking readers away.
  comic.YueDuLiangShuaiJianXiShu = -0.01f;
  EXPECT_EQ(comic.YueDuLiangZengLiang(), 0);
}

TEST_F(Works, AbandoningANovelCostsPopularityAndItsReaders) {
  XieZuoWorkData novel;
  novel.ZuiHouWanChengChuangYiZhi = 1000;
  novel.ZuiHouWanChengXieZuoZhi = 501;
  novel.SetZhangJieNum(2);
  EXPECT_EQ(novel.YueDuLiangZengLiang(), 2881);  // (600 + 600 + 400.8) * 1.8

  novel.YueDuLiang = 10000;
  novel.SetIsQiKeng(true);
  // With 10000 readers, giving up costs 2.5 of the 2000 popularity.
  EXPECT_EQ(player.RenQi_Other, 1997.5f);
  EXPECT_EQ(novel.YueDuLiangZengLiang(), 0);
}

TEST_F(Works, ACommissionMarksWhatThePlayerLacks) {
  HuiHuaWorkData job;
  // Each of the two texts says 无 by itself when nothing is required.
  EXPECT_EQ(job.ShuXingYaoQiu() + job.EWaiYaoQiu(), "  无  无");

  job.YQ_RenQi = 2000;
  job.YQ_XieZuo = 50;
  job.NengLiXuQiuID = {1001};
  const std::string style = NameIn(LocalizationData::Game_HuiHuaNengLi_Name_csv, 1001);
  EXPECT_EQ(job.ShuXingYaoQiu(), "  人气2000  " + LossText("写作50"));
  EXPECT_EQ(job.EWaiYaoQiu(), "  " + LossText(style));

  // One point short in writing, then the wrong ability, then both met exactly. The popularity of
  // 2000 is already covered by the fixture.
  for (const auto& [writing, ability, accepted] :
       {std::tuple{49.0f, 1001, false}, {50, 1002, false}, {50, 1001, true}}) {
    player.XieZuo_Other = writing;
    player.HuiHuaNengLiList = {ability};
    EXPECT_EQ(job.NengFouJieGao(), accepted);
  }

  job.SetMoney(1000.75f);
  job.WeiYueBeiShu = 3;
  // 1000.75 * 3 = 3002.25, and the fraction goes after multiplying; rounding the pay to 1001 first
  // would give 3003.
  EXPECT_EQ(job.PeiKuan(), 3002);
}

TEST_F(Works, ArtBooksAndAlbumsSellUpToACeiling) {
  HuiHuaWorkData book;
  book.ZuiHouWanChengMeiShuZhi = 8000;
  book.ZuiHouWanChengChuangYiZhi = 6000;
  book.XiaoLiangJiaCheng = 0.05f;
  // Theme 3001 is on the trend list, 3010 is not.
  book.HuiHuaZhuTiList = {3001, 3010};
  EXPECT_EQ(book.HuaJiZuiDaXiaoLiang(), 2310);

  YinYueWorkData album;
  album.ZuiHouWanChengYinYue = 3000;
  album.ZuiHouWanChengChuangYi = 2001;
  album.YinYueNengLiList = {3001, 3002};
  EXPECT_EQ(album.YinYueZhuanJiZuiDaXiaoLiang(), 1400);
}

TEST_F(Works, AStockTrackSellsMoreOftenAndMoreWithQuality) {
  // The chances fit quality / 160000 held between 0.01 and 0.3: 28000 gives 0.175, while 50000
  // would give 0.3125 and stops at 0.3.
  for (const auto& [quality, chance, copies] : {std::tuple{0, 0.01f, std::set{1}},
                                                {20000, 0.125f, {1}},
                                                {28000, 0.175f, {1, 2, 3}},
                                                {50000, 0.3f, {1, 2, 3, 4, 5}}}) {
    YinYueWorkData track;
    track.ZuiHouWanChengYinYue = quality / 2;
    EXPECT_FLOAT_EQ(track.GuanTouYinYueXiaoShouGaiLv(), chance);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(track.GuanTouYinYueXiaoShouShuLiangDay());
    // Compares whole sets, so a number of copies that does not turn up in 200 draws counts as
    // wrong just like one out of range.
    EXPECT_EQ(seen, copies) << quality;
  }
}

TEST_F(Works, AFreeGameSellsFiveTimesAsMuchAndItsWorkloadIsNotCapped) {
  BianChengWorkData game;
  EXPECT_EQ(game.YouXiZhiLiang(), 0) << "no weights yet";
  game.MeiShuZhanBi = 2;
  game.YinYueZhanBi = game.BianChengZhanBi = game.SheJiZhanBi = 1;
  game.ZuiHouWanChengMeiShu = 1500;
  game.ZuiHouWanChengChuangYi = game.ZuiHouWanChengXieZuo = 1000;
  game.YouXiGuiMo = GuiMo::Zhong;
  EXPECT_EQ(game.JiChuXiaoLiang(), 1500);
  // Without a price the factor is 304 / 128 = 2.375. The price of 10 set below holds it at 1 and
  // cuts base sales from 1500 to 300.
  EXPECT_EQ(game.YouXiGongZuoLiangRenQiJiaCheng(), (216.0f + 88) / 128);
  game.DanJia = 10;
  EXPECT_EQ(game.JiChuXiaoLiang(), 300);
  EXPECT_EQ(game.YouXiGongZuoLiangRenQiJiaCheng(), 1);
}

}  // namespace
}  // namespace oneroom
