/*
 * Tests what tips say and how long they stay. TipText fills the placeholders of a text row with
 * present values, and SetTip ties a text function to an element, which shows its tip from Enter to
 * Exit.
 */
#include "core/tooltips/tips.h"

#include "core/records/player_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/ui/input.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

using TipsTest = LifeTest;

TEST_F(TipsTest, PlaceholdersTakeThePresentValues) {
  // These texts consist of placeholders alone, so the expected strings are just the values filled
  // in.
  LocalizationData::Game_Text_csv.Parse("Text",
                                        "id,des\r\n1001,*\r\n1003,* [t]\r\n1006,*\r\n1010,[m1] [n] [m2] [t]\r\n"
                                        "1011,[m] [n]\r\n1012,[t]\r\n1013,[t1] [t2] [t3]\r\n1015,[t1] [t2] [t3]\r\n");
  // Level 2 has a neighbour on both sides: the tip for moving up quotes level 3 and the one for
  // moving down level 1.
  player.ChuBanCangKuLevel = 2;
  const auto rent = [](int level) { return std::to_string(PlayerData::GetChuBanCangKuZuJin(level)); };
  const auto room = [](int level) { return std::to_string(PlayerData::GetChuBanCangKuRongLiang(level)); };
  const std::pair<int, std::string> rows[] = {
      {game_text::kFinishNovelTip, "10"},
      {game_text::kReadersTip, "* [t]"},
      {game_text::kFinishComicTip, "5"},
      {game_text::kWarehouseUpTip, rent(3) + " " + room(3) + " " + rent(3) + " 23:30"},
      {game_text::kWarehouseDownTip, rent(1) + " " + room(1)},
      {game_text::kWarehouseTip, "23:30"},
      {game_text::kVisitTip, "8 16 4"},
      {game_text::kDateTip, "10 18 4"}};
  for (const auto& [row, text] : rows) EXPECT_EQ(TipText(row), text);
}

TEST_F(TipsTest, ATipLastsWhileItsElementIsPointedAtAndHasSomethingToSay) {
  std::string text = "long story";
  ui::Text label(nullptr, "Label");
  // The function reads text when the element is pointed at, so clearing the string later is enough
  // to suppress the tip. The size decides between BigTipsText and TipsText.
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
