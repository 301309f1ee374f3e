#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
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
#include "platform/log.h"
#include "platform/scene.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/window_hand.h"
#include "support/files.h"
#include "support/game_test.h"
#include "support/qt_process.h"

namespace oneroom {
namespace {

// A list in sight with more rows than fit, and an input that removes or replaces some of them.
struct Listing {
  std::string name;
  std::function<void(playtest::Driver&)> open;
  std::string list;
  std::string far;  // a part of a row out of sight, which the view is scrolled to
  std::function<void(playtest::Driver&)> change;
  std::string_view elsewhere;  // the scene that the player leaves for
};

void PrintTo(const Listing& listing, std::ostream* out) { *out << listing.name; }

std::function<void(playtest::Driver&)> Script(std::string lines) {
  return [lines = std::move(lines)](playtest::Driver& game) {
    std::istringstream script(lines);
    playtest::RunScript(game, script, std::cout);
  };
}

const Listing kListings[] = {
    {"Achievements", Script("wait 0.5\ntap YinSiJieMian/GuanBiButton\ntap ChengJiuButton"), "Content",
     "Content/12/NameText", Script("tap RenWu2Toggle"), kModesScene},
    {"Feed",
     [](playtest::Driver& game) {
       game.NewRun(GameModes::Test, RenWuType::ZhaiNan);
       for (int line = 0; line < 15; ++line) PostToFeed("第" + std::to_string(line) + "行");
       game.Wait(0.1);
       ShowScreen("TestJieMian");
       game.Wait(0.1);
       game.Type("XiaoXiInput", "新的一行");
     },
     "XiaoXiList", "XiaoXiList/2/Text", Script("tap XiaoXiButton"), kMainMenuScene},
    {"Courses", Script("new Test ZhaiNan\ntap DianNao\ntap WangKeButton"), "ZongHeFenYe/Content",
     "ZongHeFenYe/Content/8/NameText", Script("right-click\ntap DianNao\ntap WangKeButton"), kMainMenuScene},
    {"Chat",
     [](playtest::Driver& game) {
       game.NewRun(GameModes::PuTong, RenWuType::BaiJvYi);
       game.AddMinutes(30);
       // A long talk with the mother, kept in the save.
       std::vector<XiaoXiCellData>& lines = Contact(3001).LianXiRenXiaoXiList;
       while (lines.size() < 40) lines.insert(lines.begin(), lines.front());
       game.Save();
       game.ContinueRun(GameModes::PuTong);
       Script("tap XinXiButton\ntap 3001/Select")(game);
     },
     "3001/Lines", "3001/Lines/20/Text", Script("tap Replies/1/Reply"), kMainMenuScene},
    {"Destinations", Script("new Test ZhaiNan\ntap ChuMen\ntap LvYouButton"), "LvYouContent",
     "LvYouContent/12/NameText", Script("right-click\ntap ChuMen\ntap LvYouButton"), kMainMenuScene},
    {"Combinations", Script("new Test ZhaiNan\ntap ChuMen\ntap LvYouButton\ntap XiaoGuoToggle"), "XiaoGuoContent",
     "XiaoGuoContent/3/BiaoTiText", Script("right-click\ntap ChuMen\ntap LvYouButton\ntap XiaoGuoToggle"),
     kMainMenuScene},
    {"EatingQueue",
     [](playtest::Driver& game) {
       game.NewRun(GameModes::JiQiRen, RenWuType::ZhaiNan);
       for (int food = 0; food < 12; ++food) {
         FoodData& staple = AddTo(GameData::ChangJing.BingXiangZhuShiList);
         staple.ID = 10001;
         staple.FoodWeiYiIndex = GameData::ChangJing.FoodWeiYiIndex();
         GameData::ChangJing.FoodJinShiDuiLieList.push_back(staple.FoodWeiYiIndex);
       }
       Script("tap BingXiang")(game);
     },
     "DuiLieContent", "DuiLieContent/6/ShanChuButton", Script("tap DuiLieContent/0/ShanChuButton"), kMainMenuScene},
    {"History",
     [](playtest::Driver& game) {
       game.NewRun(GameModes::JiQiRen, RenWuType::ZhaiNan);
       for (int work = 0; work < 30; ++work) {
         XieZuoWorkData& novel = AddTo(kWriting.history);
         novel.WorkType = XieZuoWorkType::XiaoShuo;
         novel.Name = "第" + std::to_string(work) + "部";
         novel.XieZuoTiCaiList = {3004, 3007, 3008};
       }
       Script("tap XieZuoButton\ntap LiShiToggle")(game);
     },
     "LiShiContent", "LiShiContent/20/NameText",
     [](playtest::Driver& game) {
       kWriting.history.erase(kWriting.history.begin() + 5, kWriting.history.begin() + 25);
       Script("tap DangQianWorkToggle\ntap LiShiToggle")(game);
     },
     kMainMenuScene},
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

// The real layouts, off screen, on a virtual clock, in a process for each case (see QtStartsHere).
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!QtStartsHere()) GTEST_SKIP() << "the window needs a process of its own";
    SetLogSink([](std::string_view /*line*/) {});
    hand_ = playtest::MakeWindowHand({1280, 720});
    game_.emplace(folder_.path(), 1, *hand_);
  }
  ~WindowTest() override {
    game_.reset();
    SetLogSink({});
  }

  playtest::Driver& game() { return *game_; }
  playtest::Hand& hand() { return *hand_; }

 private:
  const TemporaryFolder folder_;
  std::unique_ptr<playtest::Hand> hand_;
  std::optional<playtest::Driver> game_;
};

class ListRowsTest : public WindowTest, public testing::WithParamInterface<Case> {};

INSTANTIATE_TEST_SUITE_P(Lists, ListRowsTest,
                         testing::Combine(testing::ValuesIn(kListings),
                                          testing::Values(Then::kChange, Then::kLeave, Then::kChangeAndLeave),
                                          testing::ValuesIn(kSteps)),
                         NameOf);

TEST_P(ListRowsTest, ShowsTheRowsThatAreThere) {
  const auto& [listing, then, steps] = GetParam();
  // Opened and scrolled while nothing is made in the background, the view has rows on order that it has not made yet.
  hand().HoldMaking(0);
  listing.open(game());
  game().Expect(listing.far, "");
  ASSERT_GT(hand().BeingMade(), 0) << "the view has no row on order";
  std::vector<ui::Weak<ui::Element>> before;
  for (ui::Element* row : game().Find(listing.list).children()) before.emplace_back(row);
  if (then != Then::kLeave) {
    hand().HoldMaking(steps);
    listing.change(game());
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
  game().Hover("XieZuoButton");
  LoadScene(kMainMenuScene);
  game().WaitForScene(kMainMenuScene);
}

}  // namespace
}  // namespace oneroom
