/*
 * Follows a game project from its plan through the work to its sales. StartGame, or the form on
 * the screen, turns a plan into four linked works, one in each career, with the design among the
 * writing works. The design has to be finished before the other three can go on, and the release
 * needs all four. After that the game sits in the programming history and sells day by day until
 * its interest is used up. Tests about sales release the project directly and skip the work.
 */
#include "careers/career_test.h"
#include "careers/programming/market.h"
#include "careers/programming/works.h"
#include "core/records/statistics_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Holds the plans and the type table shared by the project tests. Works are looked up at index 0,
// so a test has to start its project with all four careers empty.
class GameProjectTest : public CareerTest {
 protected:
  // Replaces the shares of each discipline with three simple rows. Type 1001 is neutral, with a
  // share of 1 everywhere, while 1002 and 1003 differ in programming and design.
  static void UsePlainTypes() {
    GameConfig::YouXiGongZuoZhanBi.Parse(
        "YouXiGongZuoZhanBi",
        "id,biancheng,meishu,yinyue,sheji\r\n1001,1,1,1,1\r\n1002,0.5,1,1,1.5\r\n1003,2,1,1,1.5\r\n");
  }

  // The order is programming, painting, music, writing, and the expected values have to be listed
  // the same way.
  static std::array<int, 4> HoursOfFirstGame() {
    return {kProgramming.works.at(0)->Time, kPainting.works.at(0)->Time, kMusic.works.at(0)->Time,
            kWriting.works.at(0)->Time};
  }

  // Tier 0 leaves a discipline to the player, and a higher tier has it outsourced. The type table
  // is replaced here too, so a plan has to be made before its hours are read.
  static GamePlan SmallGame(int art_tier, int music_tier) {
    UsePlainTypes();
    return {.types = {1001}, .elements = {3001, 3002, 3003}, .art_tier = art_tier, .music_tier = music_tier};
  }
};

TEST_F(GameProjectTest, NoPairOfShippedTypesLeavesADisciplineWithoutHours) {
  using enum YouXiZhanBiType;
  // The table is not replaced in this test, since the shares it comes with are what is checked. A
  // discipline with zero hours would give a project a work with nothing to do.
  for (const int first : kLeiXingId) {
    for (const int second : kLeiXingId) {
      // A type is not paired with itself: the second place then holds 0, which covers games of a
      // single type.
      const GamePlan plan{.types = {first, second == first ? 0 : second}, .elements = {}};
      for (const auto discipline : {BianCheng, MeiShu, YinYue, SheJi}) {
        EXPECT_GT(plan.GetGongZuoShiJian(discipline), 0) << first << " " << second;
      }
    }
  }
}

TEST_F(GameProjectTest, TheFormPricesThePlanAndStartsFourLinkedWorks) {
  UsePlainTypes();
  kProgramming.unlocked = {1002, 1003, 3001, 3002, 3003};
  Play("tap BianChengButton\ntap ChuangZuoToggle\ntype ZiDingYiBiaoTi 游戏");
  Pick("LeiXing", {1003, 1002});
  Pick("YuanSu", {3001, 3002, 3003});
  Pick("GuiMo", {1});
  Pick("MeiShu", {2});
  Pick("YinYue", {3});
  // The fee is the outsourced hours times the rate of their tier: 88 hours of art at 200 make
  // 17600, 36 hours of music at 450 make 16200, and together they are 33800.
  constexpr int kFee = 88 * 200 + 36 * 450;
  game().Expect("JieGuoXianShiText", std::to_string(kFee));
  // One short is refused, and the form keeps its picks, so the same button works once the cash
  // matches the fee exactly.
  apartment.money = kFee - 1;
  game().Tap("XinZengButton");
  EXPECT_EQ(Dismiss(), GameText(game_text::kCannotPayOutsourcing));

  apartment.money = kFee;
  game().Tap("XinZengButton");
  EXPECT_THAT(HoursOfFirstGame(), ElementsAre(56, 88, 36, 81));
  const BianChengWorkData& project = *kProgramming.works[0];
  EXPECT_EQ(project.DanJia, 16);
  // Outsourced quality is known from the start and grows by 5000 a tier: 10000 for tier 2 and
  // 15000 for tier 3.
  EXPECT_EQ(std::pair(project.ZuiHouWanChengMeiShu, project.ZuiHouWanChengYinYue), std::pair(10000, 15000));
  EXPECT_EQ(apartment.Money(), 0);
  EXPECT_EQ(GameData::TongJi.ZongShouRu, -kFee);

  // Cancelling the project removes all four works, and the fee is not paid back.
  Play("tap QuXiaoButton\ntap QueRenButton");
  EXPECT_TRUE(kProgramming.works.empty() && kWriting.works.empty() && kPainting.works.empty() && kMusic.works.empty());
  EXPECT_EQ(apartment.Money(), 0);
}

TEST_F(GameProjectTest, TheDesignComesFirstAndTheReleaseLast) {
  StartGame("游戏", SmallGame(0, 0));
  const std::string done = Fill(GameText(game_text::kGameDone), {{"[n]", "游戏"}});
  // Until the design is done, the painting screen has no buttons to work or cancel, while the
  // programming screen shows a disabled one with a hint.
  Play("tap HuiHuaButton\nabsent GongZuoButton\nabsent QuXiaoButton\nright-click\ntap BianChengButton");
  EXPECT_FALSE(Enabled("GongZuoButton"));
  EXPECT_EQ(game().TextOf("GongZuoTips"), GameText(game_text::kDesignComesFirst));
  Play("right-click");
  // Four hours an action make 24 hours of design, 32 of programming and 48 of art. Music is left
  // for last, to show that neither the release nor the message comes before the fourth work is
  // done.
  Work("XieZuo", 6);
  Work("BianCheng", 8);
  Work("HuiHua", 12);
  Play("tap BianChengButton");
  EXPECT_FALSE(Enabled("FaBuButton"));
  EXPECT_EQ(game().TextOf("GongZuoTips"), "") << "the hint waits for the design alone";
  EXPECT_FALSE(FeedHas(done));
  Play("right-click");
  Work("YinYue", 6);
  EXPECT_TRUE(FeedHas(done));

  Play("tap BianChengButton\ntap FaBuButton");
  const BianChengWorkData& released = *kProgramming.history.at(0);
  // Each action adds 15 to its attribute, so 6, 8, 12 and 6 of them give 1090, 1120, 1180 and
  // 1090. Creativity stands at 1030, the six design actions at 5 each, so nothing after the design
  // counts towards it.
  EXPECT_THAT(
      (std::array{released.ZuiHouWanChengXieZuo, released.ZuiHouWanChengChuangYi, released.ZuiHouWanChengBianCheng,
                  released.ZuiHouWanChengMeiShu, released.ZuiHouWanChengYinYue}),
      ElementsAre(1090, 1030, 1120, 1180, 1090));
  EXPECT_EQ(released.FaBuTimeDay, apartment.DayNum());
  EXPECT_TRUE(kProgramming.works.empty() && kWriting.works.empty() && kPainting.works.empty() && kMusic.works.empty());
}

TEST_F(GameProjectTest, OutsourcedWorkWaitsForTheDesignAndThenGoesOnByItself) {
  StartGame("游戏", SmallGame(1, 1));
  BianChengManager::WaiBaoJinDuZengJia();
  EXPECT_EQ(kPainting.works[0]->YiGongZuoTime, 0);

  // Marks the design and the programming as fully worked, which leaves just the two outsourced
  // works open.
  kWriting.works[0]->YiGongZuoTime = 24;
  kProgramming.works[0]->YiGongZuoTime = 32;
  Play("tap YinYueButton\nabsent GongZuoButton");
  for (int day = 0; day < 5; ++day) BianChengManager::WaiBaoJinDuZengJia();
  EXPECT_EQ(std::pair(kPainting.works[0]->YiGongZuoTime, kMusic.works[0]->YiGongZuoTime), std::pair(48, 32));
  // The whole feed is compared, so the message has to come once, although progress is asked for
  // five times.
  EXPECT_EQ(Feed(), Fill(GameText(game_text::kGameDone), {{"[n]", "游戏"}}));
  EXPECT_EQ(kProgramming.works[0]->ZuiHouWanChengMeiShu, 5000);
}

TEST_F(GameProjectTest, AGameSellsOnThirteenDays) {
  player.RenQi_Other = 0;
  StartGame("游戏", SmallGame(0, 0));
  kProgramming.works[0]->ZuiHouWanChengBianCheng = 13334;  // base sales of 1000
  // Releasing directly needs no finished hours, so the quality set above is the one that sells.
  FaBuYouXi(*kProgramming.works[0]);
  const BianChengWorkData& released = *kProgramming.history.at(0);

  game().AddMinutes(kMinutesPerDay);
  EXPECT_THAT(released.ZhenShiXiaoLiang, AllOf(Ge(320), Le(480)));
  int days = 1;
  // One day has already passed, hence the start at 1. The limit of 20 ends the loop if the
  // interest should never reach zero.
  for (; released.XiaoLiangShuaiJianXiShu > 0 && days < 20; ++days) game().AddMinutes(kMinutesPerDay);
  EXPECT_EQ(days, 13);
  // A copy brings 8 in cash and a fortieth of a point of popularity, so 400 copies would make 3200
  // and 10.
  EXPECT_EQ(released.Money(), static_cast<float>(8 * released.ZhenShiXiaoLiang));
  EXPECT_EQ(apartment.Money(), kCash + released.Money());
  EXPECT_FLOAT_EQ(player.RenQi_Other, static_cast<float>(released.ZhenShiXiaoLiang) / 40);
}

TEST_F(GameProjectTest, FansBuyFasterAndAFreeGameEarnsNothing) {
  player.RenQi_Other = 100000;
  GamePlan plan = SmallGame(0, 0);
  plan.paid = false;
  StartGame("游戏", plan);
  kProgramming.works[0]->ZuiHouWanChengBianCheng = 13334;
  FaBuYouXi(*kProgramming.works[0]);
  BianChengWorkData& released = *kProgramming.history.at(0);
  constexpr int kLaunches = 20;
  for (int i = 0; i < kLaunches; ++i) {
    // Interest is put back before each sale, so that all 20 are launch days. Their sum is expected
    // near 48000, within 4000, because a single day varies too much to check closely.
    released.XiaoLiangShuaiJianXiShu = 5;
    BianChengManager::YouXiXiaoShou();
  }
  EXPECT_NEAR(released.ZhenShiXiaoLiang, kLaunches * 2000 * 1.2, kLaunches * 200);
  EXPECT_EQ(apartment.Money(), kCash);
}

}  // namespace
}  // namespace oneroom
