/*
 * Tests that options are kept in a file, read at the start and applied to the host. Machine plays
 * the host: it reports a screen and a system language and records the width and volume it was
 * given. RestartWith puts a file in place and starts the game again, and Play then works the
 * panels like a player.
 */
#include <fstream>

#include "core/music/music_player.h"
#include "core/settings/settings_data.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

class Machine : public Host {
 public:
  Resolution LargestResolution() const override { return screen; }
  std::string SystemLanguage() const override { return language; }
  // Full screen ignores the chosen resolution, so the recorded width also shows which of the two
  // modes was applied.
  void SetResolution(Resolution resolution, bool full) override { width = full ? screen.width : resolution.width; }
  void PlayClip(const std::filesystem::path& /*file*/, float volume, bool /*loop*/) override { last_volume = volume; }

  Resolution screen{1920, 1080};
  std::string language = "en_US";
  int width = 0;
  float last_volume = -1;
};

class Settings : public GameTest {
 protected:
  void RestartWith(std::string_view options) {
    // The file has to be there before Restart, since the options are read at the start.
    PutFile(file, options);
    Restart();
  }

  Machine machine;
  const std::filesystem::path file = data_folder / "Save/options.sav";
};

TEST_F(Settings, ChangesSurviveARestartAndTakeEffect) {
  Play("wait 1\ntap GuanBiButton\ntap SheZhiButton\ntype SoundSlider 0.25\ntype MusicSlider 0.5");
  Play("tap TiaoGuoDongHuaToggle\ntap WindowToggle\ntype DropDown 2");
  EXPECT_EQ(machine.width, 1600);

  // The host's record, the music source and the static settings outlive a restart. They are
  // spoiled here, so the values expected below can only come from the file.
  machine.width = 0;
  BGMManager::GetInstance().SourceInThis.SetVolume(1);
  SettingsData::SoundVolume = SettingsData::MusicVolume = 1;
  SettingsData::isTiaoGuoDongHua = false;
  Restart();
  Play("wait 1\nabsent YinSiJieMian\ntap SheZhiButton");
  EXPECT_EQ(machine.last_volume, 0.25f);
  EXPECT_EQ(game().Find("MusicSlider").state().value, 0.5f);
  EXPECT_EQ(BGMManager::GetInstance().SourceInThis.volume(), 0.5f);
  EXPECT_TRUE(SettingsData::isTiaoGuoDongHua);
  EXPECT_EQ(machine.width, 1600);
}

// The language in the file does not count until the notice has been closed and saved. The first
// round taps ENToggle but leaves the panel open, so the restart falls back to zh_TW. The second
// adds a right-click, which closes the panel and saves, and English stays.
TEST_F(Settings, TheSystemChoosesTheLanguageUntilThePrivacyNoticeIsOnFile) {
  machine.language = "zh_TW";
  RestartWith(R"({"Language": 0, "SettingVersion": 1})");
  EXPECT_EQ(SettingsData::Language, SettingsData::kTraditionalChinese);

  Play("wait 1\ntap GuanBiButton\ntap YuYanButton\ntap ENToggle");
  Restart();
  EXPECT_EQ(SettingsData::Language, SettingsData::kTraditionalChinese) << "saved before the panel closed";

  Play("wait 1\ntap GuanBiButton\ntap YuYanButton\ntap ENToggle\nright-click");
  Restart();
  EXPECT_EQ(SettingsData::Language, SettingsData::kEnglish);
}

TEST_F(Settings, OnlyResolutionsThatFitTheScreenAreOfferedOrApplied) {
  const struct {
    Resolution screen;
    std::size_t offered;
    int width;
  } cases[] = {{{1024, 600}, 2, 1280}, {{1600, 900}, 3, 1600}, {{2560, 1080}, 4, 1920}, {{2560, 1600}, 5, 2560}};
  // The file asks for index 4, which is lowered to the last entry offered. A 1600 by 900 screen
  // offers three, so index 2 is used and the width is 1600. At 2560 by 1080 the height rules out
  // the widest entry.
  for (const auto& [screen, offered, width] : cases) {
    machine.screen = screen;
    RestartWith(R"({"FenBianLvIndex": 4, "FullScreen": false})");
    Play("tap SheZhiButton");
    EXPECT_EQ(game().Find("DropDown").state().options.size(), offered);
    EXPECT_EQ(machine.width, width);
  }
}

// One value of the wrong type spoils the whole file, so the good SoundVolume of 0.5 is not taken
// over either.
TEST_F(Settings, ADamagedFileLeavesTheDefaultsAndIsSetAside) {
  RestartWith(R"({"SoundVolume": 0.5, "MusicVolume": "loud"})");
  EXPECT_EQ(SettingsData::SoundVolume, 1);
  Play("tap SheZhiButton\ntap WindowToggle");
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

// The failure is told where the player is looking: inside the settings panel while it is open, and
// in the feed for a language saved as its panel closes.
TEST_F(Settings, AFailedWriteIsShown) {
  std::filesystem::remove_all(file.parent_path());
  std::ofstream(file.parent_path()) << "a file where the folder should be";
  Play("wait 1\ntap GuanBiButton\ntap SheZhiButton\ntap WindowToggle\nexpect SaveTipsText 没能存下来\nright-click");
  Play("tap YuYanButton\ntap TCNToggle\nright-click\nexpect XinXiText 没能存下来");
}

}  // namespace
}  // namespace oneroom
