#include "core/tooltips/tips.h"

#include "platform/ui/input.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

using TipsTest = LifeTest;

TEST_F(TipsTest, PlaceholdersTakeThePresentValues) {
  LocalizationData::Game_Text_csv.Parse("Text",
                                        "id,des\r\n1001,*\r\n1003,* [t]\r\n1006,*\r\n1010,[m1] [n] [m2] [t]\r\n"
                                        "1011,[m] [n]\r\n1012,[t]\r\n1013,[t1] [t2] [t3]\r\n1015,[t1] [t2] [t3]\r\n");
  player.ChuBanCangKuLevel = 2;
  const auto rent = [](int level) { return std::to_string(PlayerData::GetChuBanCangKuZuJin(level)); };
  const auto room = [](int level) { return std::to_string(PlayerData::GetChuBanCangKuRongLiang(level)); };
  const std::pair<int, std::string> rows[] = {{1001, "10"},
                                              {1003, "* [t]"},
                                              {1006, "5"},
                                              {1010, rent(3) + " " + room(3) + " " + rent(3) + " 23:30"},
                                              {1011, rent(1) + " " + room(1)},
                                              {1012, "23:30"},
                                              {1013, "8 16 4"},
                                              {1015, "10 18 4"}};
  for (const auto& [row, text] : rows) EXPECT_EQ(TipText(row), text);
}

TEST_F(TipsTest, ATipLastsWhileItsElementIsPointedAtAndHasSomethingToSay) {
  std::string text = "long story";
  ui::Text label(nullptr, "Label");
  SetTip(
      label, [&] { return text; }, TipSize::kBig);
  ui::Enter(label);
  Play("expect BigTipsText long story\nabsent TipsText");
  ui::Exit(label);
  Play("absent BigTipsText");
  text.clear();
  ui::Enter(label);
  Play("absent BigTipsText");
}

}  // namespace
}  // namespace oneroom
