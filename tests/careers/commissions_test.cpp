/*
 * Checks how painting and music commissions are offered, taken, delivered, missed and cancelled.
 * Offers are drawn into the lists of GameData::World, and taking one turns it into a work of its
 * career, whose hours are used up by actions and whose days are used up by midnights. The tests
 * mostly place works directly with AddCommission, then drive the screens with Play or the clock
 * with AddMinutes, and compare cash, popularity and the feed. Much of that state is global, so
 * they rely on the new run that the fixture starts.
 */
#include <set>

#include "careers/career_test.h"
#include "careers/music/market.h"
#include "careers/painting/market.h"
#include "core/game_over/game_over.h"
#include "core/records/statistics_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using CommissionTest = CareerTest;

TEST_F(CommissionTest, TermsAreDrawnAroundTheTablesRow) {
  const char* table =
      "id,yq_renqi,yq_chuangyi,yq_meishu,yq_yinyue,yq_xiezuo,time,weiyue,tg_renqi,nlxq_1,nlxq_2,gaochou_cs\r\n"
      "1,100,100,100,100,0,8,3,7,0,3001,0.1\r\n";
  // Both careers read the same single row, so the different ranges expected below come from the
  // rules of each career and not from the data.
  GameConfig::HuiHuaJieGaoConfig.Parse("HuiHuaJieGao", table);
  GameConfig::YinYueJieGaoConfig.Parse("YinYueJieGao", table);
  std::set<int> painting_fame, art, music_fame, music, days;
  int with_style = 0;
  for (int i = 0; i < 1000; ++i) {
    const HuiHuaWorkData painting = HuiHuaManager::GetHuiHuaJieGaoGameConfig(1);
    const YinYueWorkData tune = YinYueManager::GetYinYueJieGaoGameConfig(1);
    painting_fame.insert(painting.YQ_RenQi);
    art.insert(painting.YQ_MeiShu);
    music_fame.insert(tune.YQ_RenQi);
    music.insert(tune.YQ_YinYue);
    days.insert(tune.JiaoGaoTime);
    with_style += static_cast<int>(painting.NengLiXuQiuID.size());
    const int points = painting.YQ_RenQi + painting.YQ_ChuangYi + painting.YQ_MeiShu;
    // Pay is about 10 a point, give or take a fifth. Requirements that sum to 300 must pay between
    // 2395 and 3605, which allows 5 at either end.
    ASSERT_THAT(painting.Money(), AllOf(Ge(points * 8 - 5), Le(points * 12 + 5)));
    ASSERT_FALSE(Contains(painting.NengLiXuQiuID, 3001)) << "the second ability counts only after a first";
  }
  const auto range = [](const std::set<int>& values) { return std::pair(*values.begin(), *values.rbegin()); };
  EXPECT_EQ(range(painting_fame), std::pair(80, 200));
  // Thirteen distinct values from 80 to 200 fit steps of 10.
  EXPECT_EQ(painting_fame.size(), 13U);
  EXPECT_EQ(range(art), std::pair(80, 160));
  EXPECT_EQ(range(music_fame), std::pair(50, 150));
  EXPECT_EQ(range(music), std::pair(60, 140));
  EXPECT_THAT(days, ElementsAre(3, 4, 5, 6));
  EXPECT_NEAR(with_style, 600, 60);
}

TEST_F(CommissionTest, PaintingOffersHalveEveryDayAndMusicOffersOnSomeDays) {
  const auto paintings = GameData::World.HuiHuaJieGaoList;
  const auto tunes = GameData::World.YinYueJieGaoList;
  ASSERT_EQ(paintings.size(), 8U);
  ASSERT_EQ(tunes.size(), 3U);
  // An offer found in the old list counts as kept and the rest as new. Music offers are shared
  // pointers, which compare by address, so a fresh offer with equal terms still counts as new.
  const auto kept_and_new = [](const auto& before, const auto& after) {
    const auto kept = std::ranges::count_if(after, [&](const auto& each) { return std::ranges::count(before, each); });
    return std::pair<int, int>(kept, std::ssize(after) - kept);
  };
  apartment.dayNum = 2;
  std::set<std::pair<int, int>> painting_changes, music_changes;
  for (int i = 0; i < 300; ++i) {
    // Both lists are put back before each draw, so that a pair describes one change from the same
    // start.
    GameData::World.HuiHuaJieGaoList = paintings;
    GameData::World.YinYueJieGaoList = tunes;
    HuiHuaManager::SuiJiHuiHuaJieGao();
    YinYueManager::SuiJiYinYueJieGao();
    painting_changes.insert(kept_and_new(paintings, GameData::World.HuiHuaJieGaoList));
    music_changes.insert(kept_and_new(tunes, GameData::World.YinYueJieGaoList));
  }
  using Changes = std::set<std::pair<int, int>>;
  // The sets are compared whole, so 300 draws must produce each listed pair and no other:
  // paintings fall from 8 to 4 and gain up to 5, music keeps 2 or 3 of 3 and gains up to 2.
  EXPECT_EQ(painting_changes, (Changes{{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}));
  EXPECT_EQ(music_changes, (Changes{{2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}}));
}

TEST_F(CommissionTest, AnOfferNeedsItsRequirementsAndAFreePlace) {
  // AddCommission also leaves its work among the works, and the offer is a copy of it. The loop
  // below therefore adds three more, and one of the five places stays free.
  auto offer = std::make_shared<YinYueWorkData>(AddCommission(kMusic, 4, 3));
  offer->YQ_YinYue = 1001;
  GameData::World.YinYueJieGaoList = {offer, std::make_shared<YinYueWorkData>(*offer)};
  while (kMusic.works.size() < 4) AddCommission(kMusic, 4, 3);
  Play("tap YinYueButton\ntap JieGaoToggle");
  EXPECT_FALSE(Enabled("JieGaoButton"));

  player.YinYue_Other = 1001;
  // The first tap takes one of the two equal offers and fills the fifth place. The second is
  // refused, and the refused offer stays in the list.
  Play("right-click\ntap YinYueButton\ntap JieGaoButton\ntap JieGaoButton");
  EXPECT_EQ(Dismiss(), GameText(game_text::kWorksFull));
  EXPECT_EQ(kMusic.works.size(), 5U);
  EXPECT_EQ(GameData::World.YinYueJieGaoList.size(), 1U);
}

TEST_F(CommissionTest, DeliveryPaysAndEvenAShortActionGivesTheFullGains) {
  // An action covers four hours, so five hours take two, the second for the single hour left. Each
  // gives 15 art and 5 creativity all the same, which makes 1030 and 1010, while the pay and the
  // popularity come once, on delivery.
  AddCommission(kPainting, 5, 0);
  Work("HuiHua");
  EXPECT_EQ(apartment.Money(), kCash);
  Work("HuiHua");
  EXPECT_EQ(apartment.Hour(), 14);
  EXPECT_EQ(apartment.Money(), kCash + 500);
  EXPECT_EQ(GameData::TongJi.ZongShouRu, 500);
  EXPECT_THAT((std::array{player.ZongRenQi(), player.ZongMeiShu(), player.ZongChuangYi()}),
              ElementsAre(1007, 1030, 1010));
  EXPECT_TRUE(kPainting.works.empty() && kPainting.history.empty());
}

TEST_F(CommissionTest, ADeadlineThatPassesDuringTheLastActionCostsThePenaltyAndPaysNothing) {
  // Zero days left means due by the coming midnight, which an action begun at 23:00 crosses. The
  // breach costs 500 times 2, and the work is gone before it can be delivered. The music
  // commission drops from one day to zero and lasts until the next midnight.
  AddCommission(kPainting, 4, 0);
  AddCommission(kMusic, 4, 1);
  apartment.minuteNum = 23 * kMinutesPerHour;
  Work("HuiHua");
  EXPECT_EQ(apartment.Money(), kCash - 1000);
  EXPECT_EQ(player.ZongRenQi(), 1000);
  EXPECT_TRUE(kPainting.works.empty());
  EXPECT_EQ(kMusic.works.at(0)->JiaoGaoTime, 0);

  game().AddMinutes(kMinutesPerDay);
  EXPECT_TRUE(FeedHas(Fill(GameText(game_text::kMusicCommissionExpired), {{"*", 1000}})));
  EXPECT_EQ(apartment.Money(), kCash - 2000);
}

TEST_F(CommissionTest, APenaltyRuinsBeforeTheSameMidnightsIncomeArrives) {
  AddCommission(kMusic, 4, 0);
  XieZuoWorkData& novel = AddToHistory(kWriting, XieZuoWorkType::XiaoShuo);
  novel.isFuFei = true;
  novel.ZuiHouWanChengXieZuoZhi = 100000;
  // One short of the penalty of 1000. The paid novel lifts the cash above zero later the same
  // night, but the run is already lost.
  apartment.money = 999;
  // The controller is a singleton, so it is first given another ending. The last check then shows
  // that this run wrote its own.
  GameToEndController::GetInstance().ThisEndTextType = EndTextType::JiaoGeZhongFeiYongPoChan;
  game().AddMinutes(kMinutesPerDay);
  EXPECT_GT(apartment.Money(), 0);
  EXPECT_TRUE(IsRunOver());
  EXPECT_EQ(GameToEndController::GetInstance().ThisEndTextType, EndTextType::PeiWeiYueJinPoChan);
}

TEST_F(CommissionTest, CancellingAsksFirstAndWarnsOfRuin) {
  AddCommission(kPainting, 4, 3);
  AddCommission(kPainting, 4, 3);
  // Enough for exactly one of the two penalties. Paying down to zero is not ruin, so the first
  // question is the ordinary one, and the second warns.
  apartment.money = 1000;
  Play("tap HuiHuaButton\ntap QuXiaoButton");
  EXPECT_EQ(Dismiss(), Fill(GameText(game_text::kConfirmBreach), {{"*", 1000}}));
  EXPECT_EQ(kPainting.works.size(), 2U);

  Play("tap QuXiaoButton\ntap QueRenButton\ntap QuXiaoButton");
  EXPECT_EQ(apartment.Money(), 0);
  EXPECT_EQ(game().TextOf("TiShiText"), Fill(GameText(game_text::kConfirmRuin), {{"*", 1000}}));
  Play("tap QueRenButton");
  EXPECT_TRUE(IsRunOver());
}

TEST_F(CommissionTest, OneThatExpiresWhileItsCancellationIsAskedIsChargedOnce) {
  AddCommission(kMusic, 4, 0);
  // The 1440 minutes pass the deadline while the question is still open. The penalty falls due
  // then, and the late confirmation must not charge it again.
  Play("tap YinYueButton\ntap QuXiaoButton\nminutes 1440\ntap QueRenButton");
  EXPECT_EQ(apartment.Money(), kCash - 1000);
}

}  // namespace
}  // namespace oneroom
