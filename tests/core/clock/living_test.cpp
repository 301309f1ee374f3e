/*
 * Checks how passing minutes move needs, meters and buffs, and how automatic habits and meals fit
 * into that time. A test sets needs and state, lets minutes pass and compares the result. Elapsed
 * time is often part of it, since a toilet visit, shower or exercise that starts by itself adds
 * its own minutes to those requested. Needs start at 50 unless a test sets them.
 */
#include <array>

#include "core/records/buff.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

using LivingTest = LifeTest;
using enum PlayerZhuangTai;

TEST_F(LivingTest, AnHourOfEachActivityMovesTheNeedsAndTheMeters) {
  struct Case {
    PlayerZhuangTai state;
    std::array<float, 6> hourly;  // mood, stamina, satiety, cleanliness, toilet, health
    float electricity;
    float water;
  };
  constexpr float kAwake = 20.f / 24;
  const Case cases[] = {
      {PuTong, {0, -5, -10, -1.389f, -20, -0.208f}, kAwake, 0},
      {ShuiJiao, {4.167f, 12.5f, -7.143f, -1.042f, -10, 2.5f}, 4.f / 24, 0},
      {ShangCeSuo, {10, -5, -10, -16.667f, 300, 0.208f}, kAwake, 0},
      {ChiFan, {0, -5, 0, -1.389f, -20, 0}, kAwake, 0},
      {XieZuoGongZuo, {-10, -8.333f, -16.667f, -1.389f, -20, -2.5f}, kAwake, 0},
      {BianChengGongZuo, {-10, -8.333f, -16.667f, -1.389f, -20, -2.5f}, kAwake, 0},
      {XueXi, {-6.25f, -6.25f, -12.5f, -1.389f, -20, -1.667f}, kAwake, 0},
      {XiZao, {12.5f, -5, -10, 150, -20, 0.208f}, kAwake, 18},
      {YunDong, {-10, -20, -30, -30, -5, 15}, kAwake, 0},
      {WanYouXi, {25, -5, -10, -1.389f, -20, -2.5f}, kAwake, 0},
      {KanBing, {}, 0, 0},
      {LvYou, {}, 0, 0},
      {YouXiZhiZuoBiSai, {}, 0, 0},
      {TimeTiaoYue, {}, 0, 0},
      {KanWangMuQin, {}, 0, 0},
      {YueHui, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(IndexOf(c.state));
    for (const Need need : kAllNeeds) player.SetNeed(need, 50);
    apartment.DianFei = apartment.ShuiFei = 0;
    // Ten minutes are a sixth of an hour, hence the factor 6 below. From 50, even the fastest
    // rate, 300 an hour for the toilet, lands on 100, so no limit cuts a result short.
    PassMinutesIn(c.state, 10);
    for (const Need need : kAllNeeds) EXPECT_NEAR((player.NeedValue(need) - 50) * 6, c.hourly[IndexOf(need)], 0.002);
    EXPECT_NEAR(apartment.DianFei * 6, c.electricity, 0.001);
    EXPECT_NEAR(apartment.ShuiFei * 6, c.water, 0.001);
  }
}

TEST_F(LivingTest, ARobotNeedsNothingAndItsBuffsStandStill) {
  Begin(GameModes::JiQiRen);
  const Buff& dream = Give(BuffType::MeiMeng);
  PassMinutesIn(XieZuoGongZuo, 600);
  for (const Need need : kAllNeeds) EXPECT_EQ(player.NeedValue(need), 50);
  EXPECT_EQ(apartment.DianFei, 0);
  EXPECT_EQ(dream.ShengYuChiXuTimeMin, kBuffMinutes);
  EXPECT_EQ(Elapsed(), 600);
}

TEST_F(LivingTest, BuffsScaleRisesAndFallsApartAndMultiply) {
  Give(BuffType::YanRe).Of(Need::TiLi) = {.ZJ = 0.5f, .JS = 2};
  Give(BuffType::EMeng).Of(Need::TiLi) = {.ZJ = 1, .JS = 1.5f};
  // Falls are scaled by 2 * 1.5 = 3 and rises by 0.5 * 1. Awake, 48 minutes cost 4, here 12;
  // asleep they give 10, here 5, so 50 goes to 38 and then to 43.
  PassMinutes(48);
  EXPECT_NEAR(player.TiLi(), 50 - 3 * 4, 0.01);
  PassMinutesIn(ShuiJiao, 48);
  EXPECT_NEAR(player.TiLi(), 38 + 10 / 2.0, 0.01);
}

TEST_F(LivingTest, TheClockNeverRunsBackward) {
  apartment.SetMinuteNum(kStart - 100);
  EXPECT_EQ(Elapsed(), 0);
  EXPECT_EQ(player.TiLi(), 50);
}

TEST_F(LivingTest, AnAutomaticToiletVisitLengthensWhatItInterrupts) {
  player.SetRuCe(2);
  player.DangQianZhuangTai = XueXi;
  PassMinutes(10);
  // Ten minutes of study plus 20 for the visit, which adds its water charge of 1.5 and hands the
  // state back afterwards.
  EXPECT_EQ(Elapsed(), 30);
  EXPECT_NEAR(player.RuCe(), 98, 0.5);
  EXPECT_EQ(apartment.ShuiFei, 1.5f);
  EXPECT_EQ(player.DangQianZhuangTai, XueXi);
}

TEST_F(LivingTest, AnAutomaticShowerNeedsItsSwitchAndWaterThatCleans) {
  player.SetQingJie(0);
  PassMinutes(1);
  EXPECT_EQ(Elapsed(), 1);
  ASSERT_TRUE(player.HasBuff(BuffType::ZangXiXi));

  GameData::World.isZiDongXiZao = true;
  // With this factor at 0 a shower could not raise cleanliness, so none starts although the switch
  // is on.
  Give(BuffType::YanRe).Of(Need::QingJie).ZJ = 0;
  PassMinutes(1);
  EXPECT_EQ(Elapsed(), 2);

  RemoveBuffs(BuffType::YanRe);
  PassMinutes(1);
  // 2 + 1 + 40: the shower goes from 0 to 100 at 2.5 a minute and uses 40 * 0.3 = 12 of water.
  EXPECT_EQ(Elapsed(), 43);
  EXPECT_EQ(player.QingJie(), 100);
  EXPECT_NEAR(apartment.ShuiFei, 12, 0.001);
  EXPECT_FALSE(player.HasBuff(BuffType::ZangXiXi));
}

TEST_F(LivingTest, AutomaticExerciseRunsOnceAndNotInIllness) {
  GameData::World.isZiDongYunDong = true;
  player.SetJianKang(2);
  Give(BuffType::XiaoBing);
  PassMinutes(1);
  EXPECT_EQ(Elapsed(), 1);

  RemoveBuffs(BuffType::XiaoBing);
  player.SetRuCe(5);  // a visit to the toilet falls within it
  PassMinutes(1);
  // Two plain minutes, two hours of exercise and the toilet visit within them. Health gains 2 * 15
  // = 30 on top of its 2, and the lock must be released at the end.
  EXPECT_EQ(Elapsed(), 2 + 120 + 20);
  EXPECT_NEAR(player.JianKang(), 32, 0.1);
  EXPECT_EQ(GameData::TongJi.YunDongTime, 2);
  EXPECT_FALSE(GameData::World.YunDongSuo);
}

TEST_F(LivingTest, AMealTakesItsTimeAndThenFeeds) {
  FoodData meal;
  meal.EatMinute = 12;
  meal.syBaoShi = 30;
  meal.syJianKang = 4;
  meal.syChuangYi = 2;
  const float creativity = player.ChuangYi_Other;
  player.SetBaoShi(0);
  meal.ShiYong();
  EXPECT_EQ(Elapsed(), 12);
  EXPECT_EQ(player.BaoShi(), 30);
  EXPECT_EQ(player.JianKang(), 54);
  // Twelve minutes at 5 an hour cost 1 of stamina. Satiety stands still while eating, which is why
  // it ends at exactly 30.
  EXPECT_NEAR(player.TiLi(), 49, 0.001);
  EXPECT_EQ(player.ChuangYi_Other, creativity + 2);
  EXPECT_FALSE(player.HasBuff(BuffType::JiE));
  EXPECT_EQ(player.DangQianZhuangTai, PuTong);
  EXPECT_EQ(GameData::TongJi.ZhengCanCiShu, 1);
}

TEST_F(LivingTest, SpoiltFoodHarmsAllButTheGravelyIll) {
  FoodData snack;
  snack.Type = FoodType::LingShi;
  snack.syJianKang = 4;
  snack.SetBaoZhiDay(-1);
  snack.ShiYong();
  // 50 - 30: the 4 points of health the snack carries are not added once it is spoilt.
  EXPECT_EQ(player.JianKang(), 20);
  Give(BuffType::DaBing);
  snack.ShiYong();
  EXPECT_EQ(player.JianKang(), 20);
  EXPECT_EQ(GameData::TongJi.LingShiCiShu, 2);
}

TEST_F(LivingTest, ASecondDrinkRenewsTheRefreshment) {
  FoodData drink;
  drink.Type = FoodType::YinLiao;
  drink.ID = 20001;  // cola
  drink.ShiYong();
  PassMinutes(30);
  drink.ID = 20002;
  drink.ShiYong();
  // Thirty minutes have run off the first buff; the second drink sets the full time again and adds
  // no second entry.
  ASSERT_EQ(player.PlayerBuffList.size(), 1);
  EXPECT_EQ(player.FindBuff(BuffType::ZiRun)->ShengYuChiXuTimeMin, kBuffMinutes);
  EXPECT_EQ(GameData::TongJi.YinLiaoCiShu, 2);
  EXPECT_EQ(GameData::TongJi.KeLeCiShu, 1);
}

}  // namespace
}  // namespace oneroom
