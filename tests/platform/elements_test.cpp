/*
 * Tests interface elements without a layout: which controls a tap reaches, what a field keeps of
 * typed text, how long a removed row lives, and how markup turns into plain and styled text. Input
 * goes straight to the elements through Tap, Enter and EnterText, and RunFrame brings a frame to
 * its end.
 */
#include <gtest/gtest.h>

#include "platform/frame.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/input.h"
#include "platform/ui/list.h"
#include "platform/ui/markup.h"
#include "platform/ui/screen.h"

namespace oneroom::ui {
namespace {

TEST(Input, ReachesOnlyEnabledControlsOfTheTopScreen) {
  std::string taps;
  Group root(nullptr, "Root");
  Button room(&root, "Room", [&] { taps += 'r'; });
  Screen dialog(&root, "Dialog", Layer::kDialog);
  Button confirm(&dialog, "Confirm", [&] { taps += 'd'; });
  Screen panel(&root, "Panel");
  Button buy(&panel, "Buy", [&] { taps += 'p'; });
  const auto tap_all = [&] {
    for (Button* button : {&room, &confirm, &buy}) Tap(*button);
    return std::exchange(taps, {});
  };

  EXPECT_EQ(tap_all(), "r");
  // The dialog is shown first and still covers the panel, so the layer outranks the order of
  // showing.
  dialog.Show();
  panel.Show();
  EXPECT_EQ(tap_all(), "d");
  EXPECT_GT(dialog.state().order, panel.state().order);
  dialog.Hide();
  EXPECT_EQ(tap_all(), "p");
  // The tap must not fall through to the room, which stays covered while the panel shows.
  buy.SetEnabled(false);
  EXPECT_EQ(tap_all(), "");
}

TEST(Input, TypedTextLosesControlCharactersAndIsCutAtWholeCharacters) {
  InputField field(nullptr, "Field", "", 3, {});
  // The control characters go before the cut and so use up none of the three places.
  EnterText(field, "春\x1B\n夏秋冬");
  EXPECT_EQ(field.text(), "春夏秋");
}

struct SelfRemovingRow : Row {
  // The button removes its own row, so the row has to outlive the handler that is still running.
  explicit SelfRemovingRow(ListBase& list) : Bin(this, "Bin", [this, &list] { list.Remove(*this); }) {}
  Button Bin;
};

TEST(List, ARemovedRowLastsToTheEndOfTheFrameButTakesNoInputAndEndsItsHover) {
  List<SelfRemovingRow> list(nullptr, "List");
  SelfRemovingRow& row = list.Add(list);
  const Weak<SelfRemovingRow> remembered(&row);
  bool tip_shows = false;
  row.on_enter = [&] { tip_shows = true; };
  row.on_exit = [&] { tip_shows = false; };
  Enter(row);
  ASSERT_TRUE(tip_shows);

  Tap(row.Bin);
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(Reachable(row.Bin));
  RunFrame();
  EXPECT_EQ(remembered.get(), nullptr);
  EXPECT_FALSE(tip_shows);
}

TEST(Markup, ColoursAreTheOnlyMarkupAndTypedTextIsNone) {
  // In the third case #00 is no full colour, so both tags stay text and are escaped. In the last,
  // Literal keeps the inner closing tag from ending the colour early.
  const struct {
    std::string markup, plain, styled;
  } cases[] = {
      {"a<color=#B8452F>b</color>", "ab", "a<font color=\"#B8452F\">b</font>"},
      {"a  b\n c", "a  b\n c", "a &nbsp;b<br>&nbsp;c"},
      {"<b>&<color=#00></color>", "<b>&<color=#00></color>", "&lt;b&gt;&amp;&lt;color=#00&gt;&lt;/color&gt;"},
      {"<color=#000000>" + Literal("</color>") + "</color>", "</color>",
       "<font color=\"#000000\">&lt;/color&gt;</font>"},
  };
  for (const auto& [markup, plain, styled] : cases) {
    EXPECT_EQ(PlainText(markup), plain);
    EXPECT_EQ(StyledText(markup), styled);
  }
}

}  // namespace
}  // namespace oneroom::ui
