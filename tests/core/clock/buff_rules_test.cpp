/*
 * Checks how buffs arrive, run down, worsen and leave as needs change and time passes. The tests
 * call BuffGengGai directly: its argument is the number of minutes to take off the buffs, and 0
 * just applies the rules to the current needs. The needs do not drift meanwhile, as they would if
 * the clock ran.
 */
#include "core/records/player_data.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

using BuffRulesTest = LifeTest;
using enum BuffType;

TEST_F(BuffRulesTest, AnEmptyNeedBringsItsBuffUntilItHasRecovered) {
  struct Case {
    Need need;
    BuffType buff;
    float still_held_at;
    float gone_at;
  };
  for (const Case& c : {Case{Need::BaoShi, JiE, 0, 0.1f}, Case{Need::XinQing, XinQingDiLuo, 0, 0.1f},
                        Case{Need::QingJie, ZangXiXi, 79.9f, 80}, Case{Need::RuCe, XiangShangCeSuo, 99.9f, 100},
                        Case{Need::JianKang, XiaoBing, 99.9f, 100}}) {
    SCOPED_TRACE(IndexOf(c.buff));
    const auto held_at = [&](float value) {
      player.SetNeed(c.need, value);
      apartment.BuffGengGai(0);
      return player.HasBuff(c.buff);
    };
    // The order matters, as the buff carries over from call to call: 79.9 keeps a ZangXiXi already
    // held, though even 0.1 did not bring one.
    EXPECT_FALSE(held_at(0.1f));
    EXPECT_TRUE(held_at(0));
    EXPECT_TRUE(held_at(c.still_held_at));
    EXPECT_FALSE(held_at(c.gone_at));
  }
}

TEST_F(BuffRulesTest, JoyLastsItsWholeTimeAfterTheMoodLeavesTheTop) {
  player.SetXinQing(100);
  PassMinutes(100);
  player.SetXinQing(99);
  // The 100 minutes at the top cost the buff no more than one minute of its time: it still holds
  // after kBuffMinutes - 2 and ends with the next.
  apartment.BuffGengGai(kBuffMinutes - 2);
  EXPECT_TRUE(player.HasBuff(YuYue));
  apartment.BuffGengGai(1);
  EXPECT_FALSE(player.HasBuff(YuYue));
}

TEST_F(BuffRulesTest, PassingBuffsRunOutWhileSeasonsAndDirtStay) {
  for (const BuffType type : {EMeng, MeiMeng, ZiRun, ChiBaoHeZu, YanRe, HanLeng, ZangXiXi}) Give(type);
  apartment.BuffGengGai(kBuffMinutes - 1);
  EXPECT_EQ(player.PlayerBuffList.size(), 7);
  apartment.BuffGengGai(1);
  EXPECT_EQ(player.PlayerBuffList.size(), 3);
  EXPECT_TRUE(player.HasBuff(YanRe) && player.HasBuff(HanLeng));
  EXPECT_EQ(player.FindBuff(ZangXiXi)->YiChiXuTimeMin, kBuffMinutes);
}

TEST_F(BuffRulesTest, HoldingOnTooLongEndsInAnAccident) {
  player.SetJianKang(80);
  Give(XiangShangCeSuo).ShengYuChiXuTimeMin = 1;
  apartment.BuffGengGai(1);
  EXPECT_EQ(player.RuCe(), 100);
  EXPECT_EQ(player.QingJie(), 0);
  EXPECT_EQ(player.JianKang(), 30);
  EXPECT_FALSE(player.HasBuff(XiangShangCeSuo));
}

TEST_F(BuffRulesTest, AnIllnessWorsensOneStageAtATime) {
  player.SetJianKang(0);
  for (const BuffType stage : {XiaoBing, DaBing, BingRuGaoHuang}) {
    apartment.BuffGengGai(0);
    ASSERT_EQ(player.PlayerBuffList.size(), 1);
    ASSERT_TRUE(player.HasBuff(stage));
    // A stage that has run out gives way to the next at the second call. The first call of the
    // following round leaves that stage in place, so one expiry brings one step.
    if (stage != BingRuGaoHuang) player.FindBuff(stage)->ShengYuChiXuTimeMin = 0;
    apartment.BuffGengGai(0);
  }
  Give(XiaoBing).ShengYuChiXuTimeMin = 1;
  player.SetJianKang(100);
  apartment.BuffGengGai(1);
  EXPECT_EQ(player.PlayerBuffList.size(), 1) << "full health cures only the minor illness";
  // At 50 the minor illness is not cured but runs out, the case that would otherwise bring on the
  // next stage.
  player.SetJianKang(50);
  Give(XiaoBing).ShengYuChiXuTimeMin = 1;
  apartment.BuffGengGai(1);
  EXPECT_EQ(player.PlayerBuffList.size(), 1) << "the terminally ill catch nothing worse";
}

}  // namespace
}  // namespace oneroom
