/*
 * Checks the texts that explain the game and the player's own figures: the greeting in the feed,
 * the page of numbers, and the statistics screen. Values are written into the records, and the
 * screen or feed is read afterwards.
 */
#include <algorithm>

#include "core/records/apartment_data.h"
#include "core/records/statistics_data.h"
#include "core/records/world_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/shuo_ming.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

using testing::HasSubstr;
using testing::Not;

using HelpTest = GameTest;
using StatisticsTest = GameTest;

TEST_F(HelpTest, OnlyTheFirstMomentOfARunIsGreeted) {
  const struct {
    int day;
    int minute;
    bool greeted;
  } saves[] = {{1, 540, true}, {1, 541, false}, {2, 540, false}};
  const auto greetings = [&] {
    const std::string& greeting = LocalizationData::Game_ShuoMing_csv.GetDataByIdAndName(shuo_ming::kGreeting, "des");
    Feed();  // lets the lines arrive
    return std::ranges::count(GameData::World.XiaoXiStringList, greeting);
  };
  for (const auto& [day, minute, greeted] : saves) {
    NewRun();
    // A new run always brings one greeting, which the save then contains.
    EXPECT_EQ(greetings(), 1);
    GameData::ChangJing.dayNum = day;
    GameData::ChangJing.minuteNum = minute;
    // Continuing gives the same run back, so a greeting already in the feed does not come twice.
    Play("save\ncontinue PuTong");
    EXPECT_EQ(greetings(), 1) << day << " " << minute;
    // With the feed emptied before saving, a greeting found after continuing must be a new one,
    // and only the first of the three saves gets it.
    GameData::World.XiaoXiStringList.clear();
    Play("save\ncontinue PuTong");
    EXPECT_EQ(greetings(), greeted ? 1 : 0) << day << " " << minute;
  }
}

TEST_F(HelpTest, TheNumbersPageNamesTheReadershipConstants) {
  NewRun();
  Play("tap ShuoMingButton\ntap ShuZhiToggle");
  const std::string page = game().TextOf("ShuZhiShuoMingText");
  EXPECT_THAT(page, testing::ContainsRegex("每2000位读者带来1点人气.*的5倍"));
  EXPECT_THAT(page, HasSubstr("每120位"));
  // No placeholder may be left unfilled.
  EXPECT_THAT(page, Not(HasSubstr("[")));
}

TEST_F(StatisticsTest, EachRowShowsItsOwnCounter) {
  NewRun();
  // The values all differ, so a row bound to the wrong counter would show the wrong number.
  GameData::TongJi = {.ZhengCanCiShu = 11,
                      .KeLeCiShu = 12,
                      .YunDongTime = 13,
                      .WanYouXiTime = 14,
                      .YaoQianCiShu = 15,
                      .ZongShouRu = 16.5f,
                      .ZongZhiChu = 17,
                      .LvYouQuGuoCiShuDic = {{1001, 2}}};
  Play(R"(tap TongJiButton
          expect ZongShouRuText 总收入：16.50
          expect ZongZhiChuText 总支出：17.00
          expect ZhengCanCiShuText 正餐次数：11
          expect KeLeCiShuText 可乐罐数：12
          expect YunDongZongShiJianText 运动（小时）：13
          expect WanYouXiZongShiJianText 玩游戏（小时）：14
          expect XiangFuMuYaoQianCiShuText 要钱次数：15)");
  // The days come from the two trips and the length in the travel table, so the expected number is
  // asked for and not written out.
  game().Expect("WaiChuLvXingZongShiJianText", "旅游（天）：" + std::to_string(GameData::TongJi.LvYouZongDays()));

  // The row for requests is missing for this character, and in the KunNan mode even for ZhaiNan,
  // who has it in PuTong.
  Play("new PuTong BaiJvYi\ntap TongJiButton\nabsent XiangFuMuYaoQianCiShuText");
  Play("new KunNan ZhaiNan\ntap TongJiButton\nabsent XiangFuMuYaoQianCiShuText");
}

}  // namespace
}  // namespace oneroom
