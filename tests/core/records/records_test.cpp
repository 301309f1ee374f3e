/*
 * Checks the rules held by the records themselves: limits, totals, texts, dates, rent, contacts
 * and shuffles. Each test starts from a run prepared for ZhaiNan in PuTong mode, changes fields
 * directly and reads back what the records compute from them. Where character or mode decides what
 * a record is filled with, as with contacts, the run is prepared again; rent follows the mode at
 * the time of the call.
 */
#include <memory>
#include <set>
#include <utility>

#include "core/fresh_records_test.h"
#include "core/records/apartment_data.h"
#include "core/records/contact_data.h"
#include "core/records/effect_texts.h"
#include "core/records/food_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_buff_name.h"
#include "core/tables/text_rows/time_text.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::UnorderedElementsAre;
using Records = FreshRecords;

TEST_F(Records, NeedsStayWithinTheirBar) {
  player.SetTiLi(-5);
  player.SetRuCe(130);
  // Starts from a full bar: 100 - 57.5 = 42.5. The other two values are cut to 0 and 100.
  player.AddToNeed(Need::BaoShi, -57.5f);
  EXPECT_THAT((std::array{player.TiLi(), player.RuCe(), player.BaoShi(), player.XinQing()}),
              ElementsAre(0, 100, 42.5f, 100));
}

// After 200 of 600 minutes the course gives 0.333 * 3000 = 999, and the bonus of 1.5 makes 1000.5.
TEST_F(Records, ATotalIsTheBonusAndWhatCoursesHaveTaughtSoFar) {
  *player.KeChengXueXiDic.at(10001) = {.XueXiZongTimeMin = 600, .YiXueXiTimeMin = 200, .TG_ChuangYi = 3000};
  player.ChuangYi_Other = 1.5f;
  player.RenQi_Other = 3.5f;
  EXPECT_EQ(player.ZongChuangYi(), 1000) << "a third counts as 0.333, and 1000.5 rounds to even";
  EXPECT_EQ(player.ZongShuXing(), 1004);

  // Sums of this size do not fit a 32-bit integer, and an overflow could turn the total negative.
  for (const Attribute attribute : kAllAttributes) player.Bonus(attribute) = 1e14f;
  EXPECT_GT(player.ZongShuXing(), 0);
}

TEST_F(Records, CreativityIsOnePoolForAllCareers) {
  // Ability 3001 is held in all four careers, and each table charges its own creativity for it.
  // The expected sum leaves out 1001, which takes MeiShu instead.
  player.XieZuoNengLiList = {3001};
  player.HuiHuaNengLiList = {1001, 3001};
  player.YinYueNengLiList = {3001};
  player.BianChengNengLiList = {3001};
  int creativity = 0;
  for (const ReadCSV* table : {&GameConfig::XieZuoNengLiConfig, &GameConfig::HuiHuaNengLiConfig,
                               &GameConfig::YinYueNengLiConfig, &GameConfig::BianChengNengLiConfig}) {
    creativity += table->Int(3001, "js_chuangyi");
  }
  EXPECT_EQ(player.NengLiZhanYongNum(Attribute::ChuangYi), creativity);
  EXPECT_EQ(player.NengLiZhanYongNum(Attribute::MeiShu), GameConfig::HuiHuaNengLiConfig.Int(1001, "js_meishu"));
  EXPECT_EQ(player.NengLiZhanYongNum(Attribute::XieZuo), 0);
}

TEST_F(Records, BuffsMultiplyAndDescribeThemselves) {
  const auto buff_text = [](int row, const std::string& value) {
    return Fill(NameIn(LocalizationData::Game_Buff_Name_csv, row), {{"*", value}});
  };
  const auto buff = PlayerData::GetBuffConfig(BuffType::ZiRun);
  EXPECT_EQ(buff->ID, 10001);
  // Multipliers of 1 change nothing, so there is nothing to describe.
  buff->multipliers.fill({1, 1});
  EXPECT_EQ(buff->GetXiaoGuoShuoMing(), "");

  // The first number scales gains and the second losses: 3 reads as rising faster, 0.5 as falling
  // slower.
  buff->Of(Need::TiLi) = {3, 0.5f};
  EXPECT_EQ(buff->GetXiaoGuoShuoMing(),
            buff_text(game_buff_name::kRisesFaster, "体力") + "\n" + buff_text(game_buff_name::kFallsSlower, "体力"));
  // The same buff twice gives 3 * 3 = 9 for gains and 0.5 * 0.5 = 0.25 for losses. RuCe, which it
  // leaves alone, stays at 1.
  player.PlayerBuffList = {buff, buff};
  EXPECT_THAT((std::array{player.ZJXS(Need::TiLi), player.JSXS(Need::TiLi), player.JSXS(Need::RuCe)}),
              ElementsAre(9, 0.25f, 1));

  // Minutes are shown as hours with one decimal: 15 is 0.25 and appears as 0.2, 100 is 1.67 and
  // appears as 1.7. ShiFouDaoJiShi chooses whether the time gone or the time left is shown.
  buff->YiChiXuTimeMin = 15;
  buff->ShengYuChiXuTimeMin = 100;
  buff->ShiFouDaoJiShi = 0;
  EXPECT_EQ(buff->GetTimeXianShi(), buff_text(game_buff_name::kHasLasted, "0.2"));
  buff->ShiFouDaoJiShi = 1;
  EXPECT_EQ(buff->GetTimeXianShi(), buff_text(game_buff_name::kTimeLeft, "1.7"));
}

TEST_F(Records, FoodListsOnlyWhatItChanges) {
  FoodData food;
  food.syYinYue = 2.5f;
  food.syRuCe = -30;
  // RuCe comes first although it was set last, so the order is that of the text and not of the
  // changes. Fields left at zero are missing.
  EXPECT_EQ(food.GongNengMiaoShu(), "  " + LossText("如厕-30") + "  " + GainText("音乐+2.5"));
}

TEST_F(Records, FoodGoesOffNoFurtherThanThreeDaysPastItsDate) {
  FoodData food;
  // Values are held between -3 and 999, the ends included.
  for (const auto& [days, kept] : {std::pair{1500, 999}, {999, 999}, {-2, -2}, {-7, -3}}) {
    food.SetBaoZhiDay(days);
    EXPECT_EQ(food.BaoZhiDay(), kept) << days;
  }
  const auto milk = std::make_shared<FoodData>(food);
  milk->SetBaoZhiDay(-2);
  apartment.BingXiangYinLiaoList.push_back(milk);
  // Five days off -2 would be -7, but the limit of -3 holds here as well as in the setter.
  apartment.BingXiangFoodBaoZhiQiJianShao(5);
  EXPECT_EQ(milk->BaoZhiDay(), -3);
}

TEST_F(Records, TripsAddUpToTheDaysAway) {
  TongJiData& statistics = GameData::TongJi;
  EXPECT_EQ(statistics.LvYouZongDays(), 0);
  statistics.LvYouQuGuoCiShuDic[2001] = 2;  // 3 days each
  statistics.LvYouQuGuoCiShuDic[2101] = 1;  // 5 days
  // An entry with a count of 0 adds no days and counts as not visited, just like 3001, which has
  // no entry. The total is 2 * 3 + 5 = 11.
  statistics.LvYouQuGuoCiShuDic[1001] = 0;
  EXPECT_EQ(statistics.LvYouZongDays(), 11);
  EXPECT_TRUE(statistics.isLvYouQuGuo(2101));
  EXPECT_FALSE(statistics.isLvYouQuGuo(1001));
  EXPECT_FALSE(statistics.isLvYouQuGuo(3001));
}

TEST_F(Records, EachRunHandsOutLinkingIdsFromOne) {
  // Compared with its successor and not with a fixed number, since setting up the run may already
  // have used some ids.
  const int first = world.WeiYiIndex();
  EXPECT_EQ(world.WeiYiIndex(), first + 1);
  world.ChuShiHua();
  EXPECT_EQ(world.WeiYiIndex(), 1);
  EXPECT_EQ(world.WeiYiIndex(), 2);
}

TEST_F(Records, APrerequisiteOverridesACoursesRequirements) {
  KeChengData course{.YQ_ChuangYi = 10, .YQ_YinYue = 20};
  player.ChuangYi_Other = 10;
  EXPECT_FALSE(course.isDaDaoYaoQiu());
  // Creativity of exactly 10 meets the requirement, so only the missing music is marked as a loss.
  EXPECT_EQ(course.XueXiYaoQiu(), "  创意10  " + LossText("音乐20"));
  EXPECT_EQ(course.ShuXingTiGao(), "  无");

  // From here the prerequisite alone decides, and the 20 in music, still missing, no longer
  // counts.
  course.QianZhiKeCheng = 10001;
  KeChengData& first = *player.KeChengXueXiDic.at(10001);
  first.XueXiZongTimeMin = 600;
  // The next block is the time left in rounded hours, at most 4. With 300 minutes left that is 4
  // and not 5, 150 give 2, 31 give 1, and 30 give 0. A course therefore counts as learnt with half
  // an hour still to go.
  for (const auto& [studied, next_block] : {std::pair{300, 4}, {450, 2}, {569, 1}, {570, 0}}) {
    first.YiXueXiTimeMin = studied;
    EXPECT_EQ(first.DanCiXueXiTime(), next_block) << studied;
    EXPECT_EQ(course.isDaDaoYaoQiu(), next_block == 0) << studied;
  }
}

TEST_F(Records, TheCalendarHasFourMonthsOfFourWeeks) {
  // Days count from 1, so day 112 is still in year 1 and day 113 opens year 2.
  for (const auto& [day, date] :
       {std::pair{1, std::array{1, 1, 1}}, {28, {1, 1, 28}}, {29, {1, 2, 1}}, {112, {1, 4, 28}}, {113, {2, 1, 1}}}) {
    apartment.dayNum = day;
    EXPECT_EQ((std::array{apartment.Year(), apartment.Month(), apartment.Day()}), date);
  }
  const std::string year = Fill(TimeText(time_text::kYearTemplate), {{"@", 2}});
  const std::string& summer = TimeText(time_text::kFirstMonth + 1);
  const std::string& sunday = TimeText(time_text::kFirstWeekday);
  const std::string& monday = TimeText(time_text::kFirstWeekday + 1);
  // Day 147 lies 146 days after the first: 112 + 28 + 6, hence year 2, month 2, day 7. Weeks begin
  // on Monday, while the text table begins with Sunday.
  EXPECT_EQ(ChangJingData::DateText(147, true),
            year + "  " + summer + "  7" + TimeText(time_text::kDaySuffix) + "    " + sunday);
  EXPECT_EQ(ChangJingData::DateText(148, false), monday + "  " + summer + "  8    " + year);
}

TEST_F(Records, RentRisesInTheLongAndHardModes) {
  using enum GameModes;
  // Rent changes by the month. In LongTime it starts at 2000 and grows by 4000, so day 560, in
  // month 20, costs 2000 + 19 * 4000 = 78000. PuTong still asks 6000 on day 200.
  for (const auto& [mode, day, rent] : {std::tuple{PuTong, 200, 6000},
                                        {LongTime, 28, 2000},
                                        {LongTime, 29, 6000},
                                        {LongTime, 560, 78000},
                                        {KunNan, 28, 6000},
                                        {KunNan, 113, 62000}}) {
    GameData::ThisGameMode = mode;
    GameData::ChangJing.dayNum = day;
    EXPECT_EQ(GameData::ChangJing.HouseRent(), rent) << day;
  }
}

TEST_F(Records, EachStoryHasItsOwnContacts) {
  EXPECT_EQ(story.AllShiJianDic.size(), 163U);
  EXPECT_EQ(story.LianXiRenDic.at(1001).HaoGan, 40);
  EXPECT_EQ(story.TeXiaoYaoFei(), 6000);
  Prepare(GameModes::PuTong, RenWuType::ShenLv);
  // 9999 stands between 2002 and 2003, so the contacts keep an order of their own and are not
  // sorted by id.
  EXPECT_THAT(story.LianXiRenDic, ElementsAre(Key(2001), Key(2002), Key(9999), Key(2003), Key(2004), Key(2005)));
  Prepare(GameModes::KunNan, RenWuType::ShenLv);
  EXPECT_THAT(story.LianXiRenDic, ElementsAre(Key(9999)));
}

TEST_F(Records, AContactKeepsThirtyOneLinesAndMindsBeingIgnored) {
  NPCData npc;
  for (int i = 0; i < 33; ++i) npc.ZengJiaXiaoXiData(XinXiType::DuiFang, std::to_string(i));
  EXPECT_EQ(npc.LianXiRenXiaoXiList.size(), 31U);
  EXPECT_EQ(npc.LianXiRenXiaoXiList.front().s, "2");

  npc.isXuYaoHuiFu = true;
  npc.KouDiaoBuHuiFuHaoGan();
  player.ThisPlayerRenWuType = RenWuType::BaiJvYi;
  npc.KouDiaoBuHuiFuHaoGan();
  npc.isLastHuiFu = true;
  npc.KouDiaoBuHuiFuHaoGan();
  // The first call costs 1 for ZhaiNan, the second 9 for BaiJvYi, and the third nothing because
  // isLastHuiFu is set.
  EXPECT_EQ(npc.HaoGan, -1 - 9);
}

TEST_F(Records, AShuffledRangeHoldsEachNumberOnce) {
  // Both ends belong to the range; a start above the end gives an empty list.
  EXPECT_THAT(GameData::getRandoms(3, 7), UnorderedElementsAre(3, 4, 5, 6, 7));
  EXPECT_THAT(GameData::getRandoms(5, 4), ElementsAre());
  std::set<std::vector<int>> orders;
  // Three numbers have 3! = 6 orders. If they are equally likely, 200 shuffles miss one with a
  // chance far below one in a billion.
  for (int i = 0; i < 200; ++i) orders.insert(GameData::getRandoms(0, 2));
  EXPECT_EQ(orders.size(), 6U);
}

}  // namespace
}  // namespace oneroom
