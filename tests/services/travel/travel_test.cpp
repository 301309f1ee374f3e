/*
 * Takes trips by tapping through the travel screen, and checks what they cost, restore and earn,
 * and what a set of visited destinations pays afterwards. The fixture puts small travel tables in
 * place before it begins its run, so the expected sums can be worked out from the rows written
 * here. The last test uses the plain service fixture, which leaves those tables alone.
 */
#include <set>

#include "core/clock/buffs.h"
#include "core/hooks.h"
#include "core/records/activities_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "services/service_test.h"
#include "services/travel/combinations.h"

namespace oneroom {
namespace {

// Every trip takes a day and costs 999.
class Travel : public ServiceTest {
 protected:
  // ServiceTest has already begun a run before these rows exist, so a second one is begun once
  // they are parsed. The discount is set last, over whatever a new run puts there.
  Travel() {
    std::string table = "id,day,money,tg_chuangyi,tg_shuxing\r\n";
    for (const int id : kLvYouAllID) table += std::to_string(id) + ",1,999,30,10\r\n";
    GameConfig::LvYouConfig.Parse("LvYou", table);
    // The second column names the destinations a combination needs, joined by "|": 301 pays once
    // both 1001 and 1002 have been visited.
    GameConfig::LvYouXiaoGuoConfig.Parse("LvYouXiaoGuo",
                                         "id,ZuHeID,ShuXing,ZengJia\r\n"
                                         "101,1003,TiLi,0.5\r\n"
                                         "201,1003,ZhiLi,1\r\n"
                                         "301,1001|1002,ChuangYi,0.25\r\n"
                                         "401,3001,RenQi,1\r\n");
    Begin(GameModes::Test);
    GameData::HuoDong.LvYouDaZheList = {1001};
  }

  void Visit(const std::string& id) {
    Open("LvYouJieMian");
    Play("tap LvYouToggle\ntap " + id + "/ChuFaButton\nfinish");
  }

  // With 301 at 0.25 a minute, 60 minutes give 15. Both are exact in a float, so the tests can
  // compare for equality.
  float CreativityOfAnHour() {
    const float before = player.ChuangYi_Other;
    game().AddMinutes(60);
    return player.ChuangYi_Other - before;
  }
};

TEST_F(Travel, ATripNeedsTheCashAndGoodHealth) {
  // 749 covers the discounted 1001 but not 1002 at 999. The first refusal is therefore about cash,
  // and the second about the illness alone.
  apartment.money = 749;
  Open("LvYouJieMian");
  ExpectRefusal("1002/ChuFaButton", GameText(game_text::kNotEnoughCash));
  AddBuff(BuffType::DaBing);
  ExpectRefusal("1001/ChuFaButton", GameText(game_text::kTooIllToTravel));
  EXPECT_EQ(MinutesPlayed(), 0);
}

TEST_F(Travel, ADiscountedTripStepsEvenWithoutAnimationsAndRestoresEveryNeed) {
  apartment.money = 749;
  for (const Need need : kAllNeeds) player.SetNeed(need, 10);
  Open("LvYouJieMian");
  Play("expect 1001/MoneyText 749\ntap 1001/ChuFaButton");
  game().WaitUntil([this] { return MinutesPlayed() >= 12 * 60; }, "half the trip");
  // The need climbs evenly by 100 a day: after 720 of 1440 minutes it stands at 10 + 50 = 60.
  EXPECT_NEAR(player.BaoShi(), 10 + 100.0 * MinutesPlayed() / kMinutesPerDay, 0.01);
  // Attributes come with the end of the trip, so half way the total is still 0.
  EXPECT_EQ(player.ZongShuXing(), 0);
  game().WaitForAction();

  EXPECT_EQ(MinutesPlayed(), kMinutesPerDay);
  EXPECT_EQ(apartment.Money(), 0);
  for (const Need need : kAllNeeds) EXPECT_EQ(player.NeedValue(need), 100);
  EXPECT_GE(player.ZongChuangYi(), 30);
  EXPECT_EQ(player.ZongShuXing(), 40);
  EXPECT_EQ(GameData::TongJi.LvYouQuGuoCiShuDic.at(1001), 1);
}

TEST_F(Travel, ACombinationWorksFromItsLastVisitAndAgainAfterAContinue) {
  Visit("1001");
  EXPECT_EQ(CreativityOfAnHour(), 0);
  Visit("1002");
  EXPECT_EQ(CreativityOfAnHour(), 15);

  game().Save();
  // A fresh run has no visits and earns nothing; continuing brings the saved visits back, and the
  // 15 with them.
  Begin(GameModes::Test);
  EXPECT_EQ(CreativityOfAnHour(), 0);
  game().ContinueRun(GameModes::Test);
  EXPECT_EQ(CreativityOfAnHour(), 15);
  Open("LvYouJieMian");
  // 0.25 a minute over 1440 minutes is shown as +360. 401 needs 3001, which was not visited.
  Play("tap XiaoGuoToggle\nexpect 301/JiHuoText " + GameUi(game_ui::kRouteActive) +
       "\nexpect 301/MiaoShuText +360\nexpect 401/JiHuoText " + GameUi(game_ui::kRouteInactive));
}

TEST_F(Travel, TheStaminaCombinationShortensSleepAndAnUnknownWordDoesNothing) {
  Begin(GameModes::JiQiRen);
  EXPECT_EQ(hooks::TravelStaminaPerMinute(), 0);
  Visit("1003");
  EXPECT_EQ(hooks::TravelStaminaPerMinute(), 0.5f);
  player.SetTiLi(50);
  game().AddMinutes(20);
  // Twenty minutes at 0.5 lift 50 to 60. Row 201 also belongs to 1003, but its word adds nothing,
  // so the total stays at the trip's own 40.
  EXPECT_EQ(player.TiLi(), 60);
  EXPECT_EQ(player.ZongShuXing(), 40);
}

TEST_F(Travel, EachWeekBeginsWithThreeDifferentDiscounts) {
  std::vector<int>& discounts = GameData::HuoDong.LvYouDaZheList;
  for (int day = 2; day <= 57; ++day) {
    discounts.clear();
    BeginDay(day);
    // Days 8, 15 and so on to 57 leave a remainder of 1. The list is emptied before each day, so 0
    // means that nothing was drawn, and the set would shrink if a destination came twice.
    EXPECT_EQ(std::set(discounts.begin(), discounts.end()).size(), day % 7 == 1 ? 3 : 0) << day;
    EXPECT_TRUE(ContainsAll(kLvYouAllID, discounts));
  }
}

// A minute's gain is added to a float, which drops what is too small for its size.
TEST_F(ServiceTest, TheShippedCombinationsStillGainAtHighTotals) {
  for (const int id : kLvYouAllID) GameData::TongJi.LvYouQuGuoCiShuDic[id] = 1;
  const TravelCombinations combinations;
  for (const LvYouXiaoGuo& combination : combinations.all()) {
    EXPECT_NE(combination.GetShuXingName(), "");
    // A combination that raises no attribute has no total to measure here.
    if (!combination.attribute) continue;
    float& bonus = player.Bonus(*combination.attribute) = 20000;
    for (int minute = 0; minute < kMinutesPerDay; ++minute) combinations.LvYouXiaoGuoShengXiao();
    const float promised = combination.ZengJia * kMinutesPerDay;
    // Near 20000 a float moves in steps of about 0.002, so each minute's gain is rounded, and a
    // tenth is allowed for the sum of it.
    EXPECT_NEAR(bonus - 20000, promised, promised / 10);
  }
}

}  // namespace
}  // namespace oneroom
