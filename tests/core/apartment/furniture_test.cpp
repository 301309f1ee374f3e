/*
 * Taps furniture and menu buttons as a player would and checks which action starts, when taps are
 * refused and which shortcuts a mode offers. A tap on a piece of furniture opens its menu, a
 * button there starts the action, and the button is gone once that has finished. A refused tap
 * surfaces as playtest::Failure.
 */
#include "core/records/player_data.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

using FurnitureTest = LifeTest;

TEST_F(FurnitureTest, EachButtonStartsItsAction) {
  struct Case {
    std::string furniture, button;
    Need restored;
    int minutes;
  };
  const Case cases[] = {{"Chuang", "ShuiJiao1Button", Need::TiLi, 60},
                        {"Chuang", "ShuiJiao8Button", Need::TiLi, 480},
                        {"Chuang", "ShuiJiaoZhiTiLiManButton", Need::TiLi, 256},
                        {"MaTong", "ShangCeSuoButton", Need::RuCe, 5},
                        {"LinYu", "XiZaoButton", Need::QingJie, 20},
                        {"DianNao", "WanYouXiButton", Need::XinQing, 120},
                        {"DiTan", "YunDong1Button", Need::JianKang, 60},
                        {"DiTan", "YunDong2Button", Need::JianKang, 120}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.button);
    Begin(GameModes::Test);
    // Eight hours of sleep cost this need 80 points, so 90 lasts the night without a toilet visit
    // that would lengthen the count. It also keeps the visit tested here to its minimum of 5
    // minutes.
    player.SetRuCe(90);
    const float before = player.NeedValue(test.restored);
    Play("tap " + test.furniture + "\ntap " + test.button + "\nfinish\nabsent " + test.button);
    EXPECT_EQ(Elapsed(), test.minutes);
    EXPECT_GT(player.NeedValue(test.restored), before);
  }
}

TEST_F(FurnitureTest, NothingAnswersWhileAnActionRunsOrAScreenIsOpen) {
  Begin(GameModes::Test, true);
  Play("tap Chuang\ntap ShuiJiao8Button");
  EXPECT_THROW(Play("tap DianNao"), playtest::Failure);
  Play("finish\ntap BingXiang");
  EXPECT_THROW(Play("tap DianNao"), playtest::Failure);
}

TEST_F(FurnitureTest, WearsItsOutlineUnderThePointerUnlessAMenuIsOpen) {
  const auto sprite = [&](const char* tag) { return game().Find(tag).state().sprite; };
  // The right-click closes the screen that the tap opened; the outline has to work again after
  // that.
  Play("tap BingXiang\nright-click\nhover Chuang");
  EXPECT_EQ(sprite("Chuang"), "Room/Chuang_outline");
  Play("tap Chuang\nhover DiTan");
  EXPECT_EQ(sprite("Chuang"), "Room/Chuang");
  EXPECT_EQ(sprite("DiTan"), "Room/DiTan");
}

TEST_F(FurnitureTest, TheModeDecidesWhichShortcutsThereAre) {
  for (const GameModes mode : {GameModes::PuTong, GameModes::JiQiRen, GameModes::Test}) {
    Begin(mode);
    EXPECT_EQ(game().InSight("XinXiButton"), mode == GameModes::PuTong);
    EXPECT_EQ(game().InSight("ShiKongTiaoYueButton"), mode != GameModes::JiQiRen);
    Play("tap DianNao\nabsent CaiPiaoButton");
  }
}

}  // namespace
}  // namespace oneroom
