/*
 * Checks how the outcome of a save reaches the player. SaveAll shows its progress and its result
 * in SaveText on the SaveJieMian overlay, which has to go away by itself, while WuXianShiSave
 * leaves the overlay alone and writes a line to the feed. A failed save is produced on purpose by
 * blocking the save folder.
 */
#include "core/save/save_screen.h"

#include <fstream>

#include "core/tables/text_rows/game_ui.h"
#include "support/life_test.h"

namespace oneroom {
namespace {

class SaveScreenTest : public LifeTest {
 protected:
  static SaveController& saver() { return SaveController::GetInstance(); }

  // The folder is removed first because a stream cannot open a path that is a directory. Once a
  // plain file has that name, the folder cannot be created again and the next save fails.
  static void PutAFileWhereTheFolderBelongs() {
    std::filesystem::remove_all(GameData::YiDongDuanCunDangWenJianJia());
    std::ofstream(GameData::YiDongDuanCunDangWenJianJia()) << "in the way";
  }
};

TEST_F(SaveScreenTest, TheButtonReportsOnTheOverlayAlone) {
  const std::string feed = Feed();
  saver().SaveAll();
  EXPECT_EQ(game().TextOf("SaveText"), GameUi(game_ui::kSaving));
  game().Wait(0.1);
  EXPECT_EQ(game().TextOf("SaveText"), GameUi(game_ui::kSaved));
  Play("wait 0.3\nabsent SaveJieMian");
  EXPECT_EQ(Feed(), feed);
  EXPECT_TRUE(GameData::HasSave(GameModes::Test));
}

// After a failure the overlay closes as quickly as after a success, so the feed line is what
// remains to tell the player.
TEST_F(SaveScreenTest, AFailureIsToldAndLeftInTheFeed) {
  PutAFileWhereTheFolderBelongs();
  saver().SaveAll();
  game().Wait(0.1);
  EXPECT_EQ(game().TextOf("SaveText"), GameUi(game_ui::kNotSaved));
  Play("wait 0.3\nabsent SaveJieMian");
  EXPECT_EQ(TimesInFeed(GameUi(game_ui::kNotSavedTryAgain)), 1);
}

TEST_F(SaveScreenTest, ASilentSaveReportsInTheFeedAlone) {
  saver().WuXianShiSave();
  EXPECT_FALSE(game().InSight("SaveJieMian"));
  EXPECT_TRUE(GameData::HasSave(GameModes::Test));
  PutAFileWhereTheFolderBelongs();
  saver().WuXianShiSave();
  EXPECT_THAT(Feed(), testing::EndsWith(GameUi(game_ui::kAutoSaved) + "\n" + GameUi(game_ui::kNotAutoSaved)));
}

}  // namespace
}  // namespace oneroom
