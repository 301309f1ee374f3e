#include "core/save/save_screen.h"

#include <fstream>

#include "support/life_test.h"

namespace oneroom {
namespace {

class SaveScreenTest : public LifeTest {
 protected:
  static SaveController& saver() { return SaveController::GetInstance(); }

  static void PutAFileWhereTheFolderBelongs() {
    std::filesystem::remove_all(GameData::YiDongDuanCunDangWenJianJia());
    std::ofstream(GameData::YiDongDuanCunDangWenJianJia()) << "in the way";
  }
};

TEST_F(SaveScreenTest, TheButtonReportsOnTheOverlayAlone) {
  const std::string feed = Feed();
  saver().SaveAll();
  EXPECT_EQ(game().TextOf("SaveText"), GameUi(910));
  game().Wait(0.1);
  EXPECT_EQ(game().TextOf("SaveText"), GameUi(911));
  Play("wait 0.3\nabsent SaveJieMian");
  EXPECT_EQ(Feed(), feed);
  EXPECT_TRUE(GameData::HasSave(GameModes::Test));
}

TEST_F(SaveScreenTest, AFailureIsToldAndLeftInTheFeed) {
  PutAFileWhereTheFolderBelongs();
  saver().SaveAll();
  game().Wait(0.1);
  EXPECT_EQ(game().TextOf("SaveText"), GameUi(912));
  Play("wait 0.3\nabsent SaveJieMian");
  EXPECT_EQ(TimesInFeed(GameUi(913)), 1);
}

TEST_F(SaveScreenTest, ASilentSaveReportsInTheFeedAlone) {
  saver().WuXianShiSave();
  EXPECT_FALSE(game().InSight("SaveJieMian"));
  EXPECT_TRUE(GameData::HasSave(GameModes::Test));
  PutAFileWhereTheFolderBelongs();
  saver().WuXianShiSave();
  EXPECT_THAT(Feed(), testing::EndsWith(GameUi(7213) + "\n" + GameUi(7214)));
}

}  // namespace
}  // namespace oneroom
