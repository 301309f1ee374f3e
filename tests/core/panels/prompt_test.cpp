/*
 * Opens, replaces and closes the one shared prompt while watching JieMianSuoNum, the count of
 * locks held by open panels and by a running action. Closing has to give back exactly the prompt's
 * own lock, and confirming has to work once.
 */
#include "core/panels/prompt.h"

#include "core/clock/buffs.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/settings/settings_data.h"
#include "platform/ui/input.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

class PromptTest : public GameTest {
 protected:
  PromptTest() { NewRun(GameModes::Test); }

  static int Depth() { return GameData::ChangJing.JieMianSuoNum; }
};

TEST_F(PromptTest, EachWayOutClosesThePromptAloneHoweverOftenItWasOpened) {
  // Keeps the count at 1 beneath the prompt, so a close that released too much would show as 0.
  Panel beneath(nullptr, "Beneath", "");
  beneath.Show();
  for (const char* way :
       {"tap TiShiJieMian/GuanBiButton", "tap DismissButton", "tap TiShiJieMian/HeiDi", "right-click"}) {
    SCOPED_TRACE(way);
    AskToConfirm("first", QueRenIndex::Wu);
    ShowNotice("second");
    // One lock for Beneath and one for the prompt, although the prompt was opened twice.
    EXPECT_EQ(Depth(), 2);
    // The wait outlasts the short time in which a right-click does not close the prompt.
    Play("wait 0.2\nexpect TiShiText second\nabsent TiShiJieMian/QueRenButton");
    Play(way);
    // Closing again what is already closed must not take away the lock of Beneath.
    GameTiShiController::GetInstance().GuanBiTiShiJieMian();
    EXPECT_FALSE(game().InSight("TiShiJieMian"));
    EXPECT_EQ(Depth(), 1);
  }
}

TEST_F(PromptTest, AConfirmationActsOnceAndTheActionItStartsKeepsTheRoomLocked) {
  AddBuff(BuffType::DaBing);
  const float cash = GameData::ChangJing.Money();
  SettingsData::isTiaoGuoDongHua = false;
  Play("tap ChuMen\ntap QuYiYuanButton\ntap DismissButton");
  EXPECT_EQ(GameData::ChangJing.Money(), cash);

  Play("tap ChuMen\ntap QuYiYuanButton\ntap TiShiJieMian/QueRenButton");
  EXPECT_EQ(GameData::ChangJing.Money(), cash - 2000);
  // The prompt has released its lock; the one left belongs to the action it started.
  EXPECT_EQ(Depth(), 1);
  EXPECT_FALSE(ui::Reachable(game().Find("SaveButton")));
  EXPECT_FALSE(ui::Reachable(game().Find("Chuang")));
  game().WaitForAction();
  EXPECT_EQ(Depth(), 0);

  // Makes the player ill again, so that a confirmation left over from before would have something
  // to cure.
  AddBuff(BuffType::DaBing);
  GameTiShiController::GetInstance().DianJiQueRen();
  EXPECT_TRUE(IsIll()) << "a closed prompt confirms nothing";
}

TEST_F(PromptTest, TheRightClickThatOpenedItDoesNotCloseIt) {
  ShowNotice("notice");
  game().Wait(0.05);
  ui::RightClick();
  EXPECT_EQ(Depth(), 1);
}

}  // namespace
}  // namespace oneroom
