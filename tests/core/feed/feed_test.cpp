/*
 * Posts sixteen numbered lines to the feed of a new run and checks the stored list, the joined
 * text and the sounds, then saves and continues the run to see the same text return without a
 * sound.
 */
#include "core/feed/feed.h"

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/world_data.h"
#include "platform/text.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

using FeedTest = GameTest;

TEST_F(FeedTest, KeepsTheLastFifteenLinesInOrderAndShowsThemAgainInSilence) {
  NewRun(GameModes::Test);
  const auto sounds = [this] { return std::ranges::count(std::exchange(host.clips, {}), "XiaoXiSound"); };
  // Empties the clip log, so that sounds made while the run started are not counted among the
  // sixteen.
  sounds();
  std::vector<std::string> lines;
  for (int number = 1; number <= 16; ++number) PostToFeed(lines.emplace_back("line " + std::to_string(number)));
  EXPECT_THAT(GameData::World.XiaoXiStringList, testing::Not(testing::Contains("line 2")))
      << "not before the next frame";
  lines.erase(lines.begin());
  EXPECT_EQ(Feed(), Join(lines, "\n"));
  EXPECT_EQ(game().TextOf("XiaoXiList"), Join(lines, "\n"));
  EXPECT_EQ(sounds(), 16);

  GameData::ChangJing.minuteNum += 1;  // past the moment at which a run is greeted
  Play("save\ncontinue Test");
  EXPECT_EQ(game().TextOf("XiaoXiList"), Join(lines, "\n"));
  EXPECT_EQ(sounds(), 0);
}

}  // namespace
}  // namespace oneroom
