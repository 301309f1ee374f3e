#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/scenes.h"
#include "careers/frame/career.h"
#include "core/feed/feed.h"
#include "core/records/apartment_data.h"
#include "core/records/food_data.h"
#include "events/story.h"
#include "platform/scene.h"
#include "support/game_test.h"
#include "support/window_test.h"

namespace oneroom {
namespace {

using Steps = std::function<void(WindowTest&)>;

Steps Script(std::string lines) {
  return [lines = std::move(lines)](WindowTest& test) { test.Play(lines); };
}

// A list in sight with more rows than fit, and an input from outside it that removes or replaces some of them.
struct Listing {
  std::string name;
  Steps open;
  std::string list;  // its path
  int far;           // a row out of sight, with rows not yet made beyond it
  std::string part;  // what a row holds, to scroll to
  Steps change;
  std::string_view elsewhere;  // the scene that the player leaves for
};

void PrintTo(const Listing& listing, std::ostream* out) { *out << listing.name; }

// The fridge full of staples, each of them in the eating queue.
void FillFridge(playtest::Driver& game) {
  game.NewRun(GameModes::JiQiRen, RenWuType::ZhaiNan);
  for (int food = 0; food < 40; ++food) {
    FoodData& staple = AddTo(GameData::ChangJing.BingXiangZhuShiList);
    staple.ID = 10001;
    staple.FoodWeiYiIndex = GameData::ChangJing.FoodWeiYiIndex();
    GameData::ChangJing.FoodJinShiDuiLieList.push_back(staple.FoodWeiYiIndex);
  }
}

const Listing kListings[] = {
    {"Achievements", Script("wait 0.5\ntap YinSiJieMian/GuanBiButton\ntap ChengJiuButton"), "Content", 9, "NameText",
     Script("tap RenWu2Toggle"), kModesScene},
    {"Feed",
     [](WindowTest& test) {
       test.game().NewRun(GameModes::Test, RenWuType::ZhaiNan);
       for (int line = 0; line < 15; ++line) PostToFeed("第" + std::to_string(line) + "行");
       test.game().Wait(0.1);
       ShowScreen("TestJieMian");
       test.Play("wait 0.1\ntype XiaoXiInput 新的一行");
     },
     "XiaoXiList", 5, "Text", Script("tap XiaoXiButton"), kMainMenuScene},
    {"Chat",
     [](WindowTest& test) {
       test.game().NewRun(GameModes::PuTong, RenWuType::BaiJvYi);
       test.game().AddMinutes(30);
       // A long talk with the mother, kept in the save.
       std::vector<XiaoXiCellData>& lines = Contact(3001).LianXiRenXiaoXiList;
       while (lines.size() < 40) lines.insert(lines.begin(), lines.front());
       test.game().Save();
       test.game().ContinueRun(GameModes::PuTong);
       test.Play("tap XinXiButton\ntap 3001/Select");
     },
     "3001/Lines", 20, "Text", Script("tap Replies/1/Reply"), kMainMenuScene},
    {"History",
     [](WindowTest& test) {
       test.game().NewRun(GameModes::JiQiRen, RenWuType::ZhaiNan);
       for (int work = 0; work < 30; ++work) {
         XieZuoWorkData& novel = AddTo(kWriting.history);
         novel.WorkType = XieZuoWorkType::XiaoShuo;
         novel.Name = "第" + std::to_string(work) + "部";
         novel.XieZuoTiCaiList = {3004, 3007, 3008};
       }
       test.Play("tap XieZuoButton\ntap LiShiToggle");
     },
     "LiShiContent", 20, "NameText",
     [](WindowTest& test) {
       kWriting.history.erase(kWriting.history.begin() + 5, kWriting.history.begin() + 25);
       test.Play("tap DangQianWorkToggle\ntap LiShiToggle");
     },
     kMainMenuScene},
    {"Courses", Script("new Test ZhaiNan\ntap DianNao\ntap WangKeButton"), "ZongHeFenYe/Content", 5, "NameText",
     Script("right-click\ntap DianNao\ntap WangKeButton"), kMainMenuScene},
    {"Destinations", Script("new Test ZhaiNan\ntap ChuMen\ntap LvYouButton"), "LvYouContent", 7, "NameText",
     Script("right-click\ntap ChuMen\ntap LvYouButton"), kMainMenuScene},
    {"Fridge",
     [](WindowTest& test) {
       FillFridge(test.game());
       test.Play("tap BingXiang");
     },
     "ZhuShiContent", 24, "FoodImg", Script("right-click\ntap BingXiang"), kMainMenuScene},
    {"EatingQueue",
     [](WindowTest& test) {
       FillFridge(test.game());
       test.Play("tap BingXiang");
     },
     "DuiLieContent", 9, "ShanChuButton", Script("right-click\ntap BingXiang"), kMainMenuScene},
};

// What the player does while the rows are still being made: changes them, leaves the scene, or both in turn.
enum class Then { kChange, kLeave, kChangeAndLeave };
constexpr const char* kThens[] = {"Change", "Leave", "ChangeAndLeave"};

// How much of the making goes on between the input and the frame that tells the layouts of it.
constexpr int kSteps[] = {0, 5, 50};

using Case = std::tuple<Listing, Then, int>;

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  const auto& [listing, then, steps] = info.param;
  return listing.name + "_" + kThens[static_cast<int>(then)] + "_" + std::to_string(steps);
}

class ListRowsTest : public WindowTest, public testing::WithParamInterface<Case> {};

INSTANTIATE_TEST_SUITE_P(Lists, ListRowsTest,
                         testing::Combine(testing::ValuesIn(kListings),
                                          testing::Values(Then::kChange, Then::kLeave, Then::kChangeAndLeave),
                                          testing::ValuesIn(kSteps)),
                         NameOf);

TEST_P(ListRowsTest, ShowsTheRowsThatAreThere) {
  const auto& [listing, then, steps] = GetParam();
  listing.open(*this);
  // Scrolled while nothing is made in the background, the view makes the rows that come into sight at once, and has the
  // next on order.
  const int on_order = hand().BeingMade();
  hand().HoldMaking(0);
  const auto row = [&](int place) { return listing.list + "/" + std::to_string(place) + "/" + listing.part; };
  game().Expect(row(listing.far), "");
  ASSERT_GT(hand().BeingMade(), on_order) << "the view has no row on order";

  std::vector<ui::Weak<ui::Element>> before;
  for (ui::Element* row : game().Find(listing.list).children()) before.emplace_back(row);
  if (then != Then::kLeave) {
    hand().HoldMaking(steps);
    listing.change(*this);
  }
  if (then != Then::kChange) {
    hand().HoldMaking(steps);
    LoadScene(listing.elsewhere);
    game().WaitForScene(listing.elsewhere);
  }
  hand().LetMakingGo();
  game().Wait(0);
  if (then != Then::kChange) return;

  ASSERT_TRUE(std::ranges::any_of(before, [](const auto& row) { return row.get() == nullptr; }))
      << "the input removed no row";
  const ui::Element& list = game().Find(listing.list);
  const std::vector<const ui::Element*> shown = hand().RowsShown(list);
  ASSERT_EQ(shown.size(), list.children().size());
  ASSERT_TRUE(std::ranges::any_of(shown, [](const ui::Element* row) { return row != nullptr; })) << "no row is made";
  for (std::size_t place = 0; place < shown.size(); ++place) {
    if (shown[place] != nullptr) {
      EXPECT_EQ(shown[place], list.children()[place]) << "in place " << place;
    }
  }
}

// The layouts of a scene that is left go before its elements do; what they send as they go, such as the pointer
// leaving the control it rests on, must not reach the game.
using LeavingTest = WindowTest;

TEST_F(LeavingTest, TheLayoutsThatGoSendTheGameNothing) {
  game().NewRun(GameModes::Test, RenWuType::ZhaiNan);
  Play("hover BuffContent/0/ImageInThis\nexpect BuffTipsGO/TimeText 小时");
  LoadScene(kMainMenuScene);
  game().WaitForScene(kMainMenuScene);
}

}  // namespace
}  // namespace oneroom
