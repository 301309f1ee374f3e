/*
 * Opens the achievements from the main menu and checks what each tab shows, hides and marks as
 * new. The tests unlock entries or record an income directly in the achievements, then read the
 * rows by their ids. Where a test restarts, it checks what the main menu works out from the stored
 * state.
 */
#include "core/achievements/achievements.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

using enum RenWuType;
using testing::HasSubstr;
using testing::Not;

class AchievementsScreenTest : public GameTest {
 protected:
  void Open() {
    game().Wait(1);
    // This screen does not come up every time, but while it is open it has to be closed before the
    // menu is used.
    if (game().InSight("YinSiJieMian")) game().Tap("YinSiJieMian/GuanBiButton");
    game().Tap("ChengJiuButton");
  }

  std::string SpriteOf(std::string_view name) { return game().Find(name).state().sprite; }

  ChengJiuManager& achievements = ChengJiuManager::GetInstance();
};

TEST_F(AchievementsScreenTest, EveryConditionIsFilledIn) {
  achievements.RecordShouRu(GameModes::PuTong, ShenLv, 412345.5f);
  Open();
  for (const auto& [tab, rows] : {std::pair{"RenWu3Toggle", 13u}, {"RenWu2Toggle", 15u}, {"RenWu1Toggle", 15u}}) {
    game().Tap(tab);
    EXPECT_EQ(game().Find("Content").children().size(), rows);
    // A bracket left in the text would be a placeholder that was not filled in.
    EXPECT_THAT(game().TextOf("Content"), Not(HasSubstr("[")));
  }
  // The loop leaves RenWu1Toggle open, where no income was recorded, hence 0.00. The recorded
  // 412345.50 belongs to the second tab and lies between the 300000 and 600000 of row 20003.
  Play(R"(expect 90001 超过3次
          expect 90002 100
          expect 90004 30
          expect 20001 150000
          expect 20005 1000000
          expect 20005 ：0.00
          tap RenWu2Toggle
          expect 20003 达到300000元，低于600000元
          expect 20003 412345.50)");
}

TEST_F(AchievementsScreenTest, BothOutcomesOfAStoryAreSecretUntilOneIsSeen) {
  achievements.JieSuoChengJiu(91005, ShenLv);
  Open();
  Play("tap RenWu2Toggle\nexpect 91001/NameText ???\nexpect 91002/NameText ???");
  EXPECT_THAT(game().TextOf("91002"), Not(HasSubstr("解锁条件")));
  // Unlocking 91005 uncovers its counterpart 91004 too, though that one stays locked.
  Play("expect 91004 解锁条件\nexpect 91005 解锁条件");
  EXPECT_EQ(SpriteOf("91005/TuImg"), "JieJu/91005");
  game().Tap("91004/TuImg");
  EXPECT_EQ(SpriteOf("DaTuImg"), "JieJu/91004_h");
}

TEST_F(AchievementsScreenTest, AnEnlargedPictureIsPutAwayAloneAndInSilence) {
  Open();
  for (const char* input : {"right-click", "tap DaTuGO/HeiDi"}) {
    game().Tap("10001/TuImg");
    // Forgets any sound made by opening the picture, so that only the closing is judged.
    host.clips.clear();
    Play(input);
    EXPECT_FALSE(game().InSight("DaTuImg")) << input;
    EXPECT_TRUE(game().InSight("ChengJiuJieMian")) << input;
    EXPECT_THAT(host.clips, testing::IsEmpty()) << input;
  }
}

TEST_F(AchievementsScreenTest, AMarkStaysUntilItsTabHasBeenSeen) {
  for (const RenWuType character : kMainCharacters) achievements.JieSuoChengJiu(10001, character);
  Restart();
  Open();
  Play("tap RenWu3Toggle\nabsent New3GO\ntap GuanBiButton");
  Restart();
  EXPECT_TRUE(game().InSight("NewGO"));
  Open();
  EXPECT_TRUE(game().InSight("New2GO"));
  // RenWu1Toggle is never tapped, so opening the screen has to count as seeing that tab, or NewGO
  // would remain.
  Play("absent New3GO\ntap RenWu2Toggle\nabsent New2GO\nabsent NewGO");
}

TEST_F(AchievementsScreenTest, TheMainMenuUnlocksTheTiersBelowTheOneReached) {
  achievements.JieSuoChengJiu(20003, BaiJvYi);
  Restart();
  EXPECT_TRUE(achievements.isChengJiuJieSuo(20001, BaiJvYi));
  EXPECT_FALSE(achievements.isChengJiuJieSuo(20004, BaiJvYi));
}

}  // namespace
}  // namespace oneroom
