/*
 * Checks the texts, bars, tones and icons that show the records, including rounding and the date.
 * Values are set directly, and a script line of zero minutes refreshes the display without moving
 * the clock.
 */
#include "core/apartment/status_display.h"

#include "core/records/player_data.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

using StatusDisplayTest = LifeTest;

TEST_F(StatusDisplayTest, FollowsTheRecordsInTheirFormats) {
  // Day 224 is 2 * 112, the last of the second year's winter, and as a multiple of 7 it is a
  // Sunday. Minute 5 reads 00:05.
  SetTime(224, 5);
  player.SetTiLi(37.26f);
  player.SetRuCe(24.9f);
  player.MeiShu_Other = 1234;
  apartment.DianFei = 3.5f;
  apartment.SetMoney(1234.5f);
  GameTextManager::GetInstance().BigTimeUpdate();
  Play("minutes 0");

  const std::pair<const char*, const char*> readings[] = {{"ShiFenText", "00:05"},
                                                          {"TiLiNumText", "37.3"},
                                                          {"MeiShuNumText", "1234"},
                                                          {"DianFeiText", "3.50"},
                                                          {"XianJinText", "1234.50"},
                                                          {"WangFeiText", "240"},
                                                          {"NianYueRiText", "第2年  冬  28日    周日"}};
  for (const auto& [name, text] : readings) EXPECT_EQ(game().TextOf(name), text);
  EXPECT_FLOAT_EQ(game().Find("TiLiTiao").state().value, 0.3726f);
  EXPECT_EQ(game().Find("TiLiNumText").state().tone, "");
  // 24.9 is low enough for a warning, while the 37.26 above is not.
  EXPECT_EQ(game().Find("RuCeNumText").state().tone, "warning");
  EXPECT_EQ(game().Find("JiJieTuBiaoImg").state().sprite, "Icon/winter");
  EXPECT_THAT(host.clips, testing::Contains("MoneySound"));
}

TEST_F(StatusDisplayTest, TheClockIsGreenOnlyWhileAnActionRuns) {
  Begin(GameModes::Test, true);
  Play("tap Chuang\ntap ShuiJiao8Button");
  EXPECT_EQ(game().Find("ShiFenText").state().tone, "good");
  Play("finish");
  EXPECT_EQ(game().Find("ShiFenText").state().tone, "");
}

}  // namespace
}  // namespace oneroom
