/*
 * Watches the loading scene before the menu and the one before the game: how the percentage moves,
 * what has been read by the time the menu opens, when tips appear, and that the game scene is held
 * back until the host has prepared it.
 */
#include <fstream>

#include "core/scene_names.h"
#include "core/settings/settings_data.h"
#include "frontend/new_run.h"
#include "platform/frame.h"
#include "platform/scene.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

using LoadingScreens = GameTest;

TEST_F(LoadingScreens, TheStartUpBarClimbsToTheEndBeforeTheMenuOpens) {
  LoadScene(kLoadingScene);
  game().WaitForScene(kLoadingScene);
  const double start = Now();
  int percent = 0;
  for (; ActiveSceneName() == kLoadingScene; game().Wait(0.01)) {
    const int shown = std::stoi(game().TextOf("BaiFenShuText"));
    // Sampled every 0.01 seconds, the figure may stand still but must not fall.
    ASSERT_GE(shown, percent);
    percent = shown;
  }
  // Holds the last figure read before the scene changed, so 100 has to be on screen before the
  // menu opens.
  EXPECT_EQ(percent, 100);
  EXPECT_NEAR(Now() - start, 6, 0.6);
}

TEST_F(LoadingScreens, BestIncomesOnFileAreReadBeforeTheMenuOpens) {
  std::filesystem::create_directories(data_folder / "Save");
  std::ofstream(data_folder / "Save/ChengJiu.sav") << R"({"RenWu2LongTimeModeBestShouRu": 1234.5})";
  // The file has to exist before the restart, because start-up is when it is read.
  Restart();
  Play("tap StartButton\ntap LongTime/ZuiHaoJiLuButton\nexpect BestJiLuTextZu 沈律：1234.50");
}

TEST_F(LoadingScreens, BothShowTheirTipsOnlyInChinese) {
  const struct {
    int language;
    bool tips;
  } cases[] = {{SettingsData::kEnglish, false},
               {SettingsData::kSimplifiedChinese, true},
               {SettingsData::kTraditionalChinese, true}};
  for (const auto [language, tips] : cases) {
    // The language is handed over through the options file, so it has to be written before the
    // loading scene starts.
    PutFile(data_folder / "Save/options.sav",
            R"({"Language": )" + std::to_string(language) + R"(, "SettingVersion": 2})");
    LoadScene(kLoadingScene);
    game().WaitForScene(kLoadingScene);
    EXPECT_EQ(game().TextOf("TiShiText").empty(), !tips) << language;

    game().WaitForScene(kMainMenuScene);
    StartNewRun(GameModes::PuTong, RenWuType::ZhaiNan);
    game().WaitForScene(kGameLoadingScene);
    EXPECT_EQ(game().TextOf("TiShiText").empty(), !tips) << language;
    game().WaitForScene(kGameScene);
  }
  // Language is static and would carry the last case over into later tests.
  SettingsData::Language = SettingsData::kSimplifiedChinese;
}

TEST_F(LoadingScreens, TheGameWaitsUntilItsSceneIsReady) {
  struct SlowMachine : Host {
    // While this answers false the percentage stays below 90, even after ten seconds; once it
    // answers true the game scene opens within two.
    bool PrepareScene(std::string_view /*name*/) override { return ready; }
    bool ready = false;
  } machine;
  StartNewRun(GameModes::PuTong, RenWuType::ZhaiNan);
  game().Wait(10);
  EXPECT_LT(std::stoi(game().TextOf("BaiFenShuText")), 90);

  machine.ready = true;
  game().Wait(2);
  EXPECT_EQ(ActiveSceneName(), kGameScene);
}

}  // namespace
}  // namespace oneroom
