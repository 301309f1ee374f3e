/*
 * Starts runs through NewRun and through the mode menu, and checks what the global records hold
 * afterwards. The menu tests first write a save, then drive the modes scene with Play scripts.
 * They judge the outcome by the run that the game scene ends up with, or by the bytes of the save
 * on disk.
 */
#include "frontend/new_run.h"

#include "core/records/apartment_data.h"
#include "core/records/player_data.h"
#include "core/scene_names.h"
#include "platform/scene.h"
#include "platform/store/file.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

using Menus = GameTest;

TEST_F(Menus, EachCharacterStartsWithTheirOwnCashAndTalent) {
  using enum RenWuType;
  const struct {
    GameModes mode;
    RenWuType character;
    float cash;
    Attribute talent;
    int points;
    int creativity;
  } cases[] = {
      {GameModes::PuTong, ZhaiNan, 30000, Attribute::MeiShu, 500, 1000},
      {GameModes::PuTong, ShenLv, 50000, Attribute::BianCheng, 500, 1500},
      {GameModes::KunNan, ShenLv, 30000, Attribute::BianCheng, 500, 1500},
      {GameModes::Test, BaiJvYi, 200000, Attribute::YinYue, 1500, 500},
      {GameModes::FuJia, MeiQian, 6000, Attribute::YinYue, 0, 0},
      {GameModes::FuJia, ShiYi, 20000, Attribute::MeiShu, 0, 0},
  };
  for (const auto& [mode, character, cash, talent, points, creativity] : cases) {
    // The records are global, so a new run has to replace whatever the case before it left there.
    NewRun(mode, character);
    EXPECT_EQ(GameData::ChangJing.money, cash);
    EXPECT_EQ(GameData::Player.Total(talent), points);
    EXPECT_EQ(GameData::Player.Total(Attribute::ChuangYi), creativity);
  }
}

TEST_F(Menus, ANewGameOverASaveAsksFirstAndLeavesItToBeContinued) {
  NewRun(GameModes::LongTime, RenWuType::BaiJvYi);
  GameData::ChangJing.money = 1234;
  game().Save();

  Enter(kModesScene);
  Play("absent PuTong/JiXuButton\ntap LongTime/NewGameButton\nexpect TiShiText 已有存档\nright-click");
  Play("tap LongTime/NewGameButton\ntap QueRenButton\ntap KaiShiYouXiButton");
  game().WaitForScene(kGameScene);
  EXPECT_EQ(GameData::ThisGameMode, GameModes::LongTime);
  // The saved run was BaiJvYi's, so ZhaiNan here shows that a different run has begun. Starting it
  // must not write over the save, because the continue button below still has to find BaiJvYi with
  // 1234.
  EXPECT_EQ(GameData::Player.ThisPlayerRenWuType, RenWuType::ZhaiNan);

  Enter(kModesScene);
  Play("tap LongTime/JiXuButton");
  game().WaitForScene(kGameScene);
  EXPECT_EQ(GameData::Player.ThisPlayerRenWuType, RenWuType::BaiJvYi);
  EXPECT_EQ(GameData::ChangJing.money, 1234);
}

TEST_F(Menus, ASaveThatIsCutOffIsRefusedWithANoticeAndKept) {
  NewRun();
  game().Save();
  const std::filesystem::path save = GameData::SavePath(GameModes::PuTong);
  std::filesystem::resize_file(save, 1000);
  // Read after the cut, so that the last check can tell whether the refused continue changed even
  // one byte.
  const auto damaged = store::ReadFile(save);

  Enter(kModesScene);
  Play("tap PuTong/JiXuButton\nexpect TiShiText 无法继续\nabsent QueRenButton\ntap DismissButton\nwait 5");
  EXPECT_EQ(ActiveSceneName(), kModesScene);
  EXPECT_EQ(store::ReadFile(save), damaged);
}

}  // namespace
}  // namespace oneroom
