#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/scene.h"
#include "platform/ui/screen.h"
#include "support/window_test.h"

namespace oneroom {
namespace {

// A screen that the layouts make in the background while what opens it is open.
struct Opener {
  std::string name;
  std::string opener;  // the screen that opens it
  std::string screen;  // the one made ahead
  // Playtest lines
  std::string open, close;
  std::string show;  // opens the screen from the opener
  std::string use;   // a tap in it, and its effect
};

void PrintTo(const Opener& opener, std::ostream* out) { *out << opener.name; }

// A theme ties up some of the creativity.
std::string Unlock(int points) {
  return "tap 3004/JieSuoButton\ntap QueRenButton\nexpect PointsContent " + std::to_string(points) + "/1000";
}

const Opener kOpeners[] = {
    {"Writing", "XieZuoJieMian", "XieZuoNengLiJieMian", "tap XieZuoButton", "tap GuanBiButton",
     "tap NengLiJieSuoButton", Unlock(200)},
    {"Painting", "HuiHuaJieMian", "HuiHuaNengLiJieMian", "tap HuiHuaButton", "tap GuanBiButton",
     "tap NengLiJieSuoButton", Unlock(200)},
    {"Music", "YinYueJieMian", "YinYueNengLiJieMian", "tap YinYueButton", "tap GuanBiButton", "tap NengLiJieSuoButton",
     Unlock(200)},
    {"Programming", "BianChengJieMian", "BianChengNengLiJieMian", "tap BianChengButton", "tap GuanBiButton",
     "tap NengLiJieSuoButton", Unlock(300)},
    {"Takeout", "DianNaoXuanFuUI", "DingGouWaiMaiJieMian", "tap DianNao", "tap TouMingDi", "tap WaiMaiButton",
     "tap ZhuShiContent/0\ntap GouMaiButton\nexpect RongLiangText 1/12"},
    {"Travel", "WaiChuXuanFuUI", "LvYouJieMian", "tap ChuMen", "tap TouMingDi", "tap LvYouButton",
     "tap XiaoGuoToggle\nexpect 101/JiHuoText 未激活"},
};

// How far the making has got when the player goes on: not a step, some way, or all of it. The smallest of these
// screens takes some 700 steps.
enum class When { kAtOnce, kPartway, kMade };
constexpr int kPartwaySteps = 200;

// What the player does then.
enum class Then { kOpen, kClose, kResize, kRightClick, kQuit };

constexpr const char* kWhens[] = {"AtOnce", "Partway", "Made"};
constexpr const char* kThens[] = {"Open", "Close", "Resize", "RightClick", "Quit"};
void PrintTo(When when, std::ostream* out) { *out << kWhens[static_cast<int>(when)]; }
void PrintTo(Then then, std::ostream* out) { *out << kThens[static_cast<int>(then)]; }

using Case = std::tuple<Opener, When, Then>;

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  const auto& [opener, when, then] = info.param;
  return opener.name + "_" + kWhens[static_cast<int>(when)] + "_" + kThens[static_cast<int>(then)];
}

ui::Screen* FindScreen(ui::Element& element, std::string_view name) {
  if (element.kind() == ui::Kind::kScreen && element.name() == name) return static_cast<ui::Screen*>(&element);
  for (ui::Element* child : element.children()) {
    if (ui::Screen* found = FindScreen(*child, name)) return found;
  }
  return nullptr;
}

std::string TopScreen() { return ui::Screen::Top() != nullptr ? ui::Screen::Top()->name() : "none"; }

class MadeAheadTest : public WindowTest, public testing::WithParamInterface<Case> {
 protected:
  std::string MadeOf(const std::string& name) {
    const ui::Screen* screen = FindScreen(*ActiveScene(), name);
    if (screen == nullptr) throw playtest::Failure("the scene has no screen " + name);
    return hand().MadeOf(*screen);
  }
};

INSTANTIATE_TEST_SUITE_P(
    Screens, MadeAheadTest,
    testing::Combine(testing::ValuesIn(kOpeners), testing::Values(When::kAtOnce, When::kPartway, When::kMade),
                     testing::Values(Then::kOpen, Then::kClose, Then::kResize, Then::kRightClick, Then::kQuit)),
    NameOf);

TEST_P(MadeAheadTest, ShowsTheRightScreenWhichTakesInput) {
  const auto& [opener, when, then] = GetParam();
  game().NewRun(GameModes::Test, RenWuType::ZhaiNan);
  // A window in full screen keeps its size.
  if (then == Then::kResize) Play("tap SheZhiButton\ntap WindowToggle\ntap GuanBiButton");
  if (when != When::kMade) hand().HoldMaking(when == When::kAtOnce ? 0 : kPartwaySteps);
  Play(opener.open);
  ASSERT_EQ(TopScreen(), opener.opener);
  const std::string made_so_far = when == When::kMade ? "made" : "being made";
  ASSERT_EQ(MadeOf(opener.screen), made_so_far) << "before the player goes on";

  // What is on top then, and how far the layouts have got with the screen: at once, and once all is made.
  struct Outcome {
    std::string lines, top, made, made_in_the_end;
  };
  const Outcome outcomes[] = {{opener.show, opener.screen, "shown", "shown"},
                              {opener.close, "none", "absent", "absent"},
                              {"resize 960x540", opener.opener, made_so_far, "made"},
                              {"right-click", "none", "absent", "absent"},
                              {"quit", "none", "", ""}};
  const Outcome& outcome = outcomes[static_cast<int>(then)];
  Play(outcome.lines);
  EXPECT_EQ(TopScreen(), outcome.top);
  if (then == Then::kQuit) return;
  EXPECT_EQ(MadeOf(opener.screen), outcome.made) << "at once";
  hand().LetMakingGo();
  game().Wait(0);
  EXPECT_EQ(TopScreen(), outcome.top);
  EXPECT_EQ(MadeOf(opener.screen), outcome.made_in_the_end) << "once all is made";

  if (then == Then::kResize) Play(opener.show);
  Play(outcome.top == "none" ? "tap Chuang\nexpect ShuiJiao8Button 8" : opener.use);
}

}  // namespace
}  // namespace oneroom
