/*
 * Prepares the game's data behind a progress bar, then opens the main menu. The constructor reads
 * what the screen itself needs, and Start launches a timer and the LoadRes routine. Both add units
 * to JinDu, and BaiFenShu walks units_shown_ up to it at a fixed pace, so the bar climbs evenly
 * instead of jumping. LoadRes waits for that walk after each folder that carries units.
 */
#include "core/loading/start_up_loading.h"

#include <array>
#include <span>
#include <string>

#include "core/achievements/achievements.h"
#include "core/music/music_player.h"
#include "core/scene_names.h"
#include "core/settings/settings_data.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "core/tables/images_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/main_menu_ui.h"
#include "core/typing/word_filter.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace oneroom {
namespace {

// The rows of Game_UI and of Game_Text whose characters the font meets first.
constexpr std::array<std::span<const int>, 4> kWarmUpLabels{kIds<1001, 1013>, kIds<2001, 2007>, kIds<3001, 3032>,
                                                            kIds<4001, 4046>};
constexpr auto kWarmUpMessages = kIds<401, 441>;

// The count of a folder goes to the log after its units are shown, or for the later folders before.
enum class Count { kAfterShowing, kBeforeShowing };

// units is the folder's share of the bar, not its number of pictures; a folder with 0 loads
// without moving the bar.
struct FolderStep {
  SpriteFolder* folder;
  int units;
  const char* log_label;
  Count count;
};

constexpr std::array<FolderStep, 8> kFolderSteps{{
    {&ImagesData::FoodImageDic, 5, "FoodImageCount=", Count::kAfterShowing},
    {&ImagesData::KeChengImageDic, 20, "KeChengImageCount=", Count::kAfterShowing},
    {&ImagesData::BuffImageDic, 5, "BuffImageCount=", Count::kAfterShowing},
    {&ImagesData::RenWuImageDic, 15, "RenWuImageDic=", Count::kAfterShowing},
    {&ImagesData::HuiHuaJieGaoImageDic, 0, "HuiHuaJieGaoImageDic=", Count::kBeforeShowing},
    {&ImagesData::YinYueJieGaoImageDic, 5, "YinYueJieGaoImageDic=", Count::kBeforeShowing},
    {&ImagesData::ZhaoPianImageDic, 0, "ZhaoPianDic=", Count::kBeforeShowing},
    {&ImagesData::JieJuImageDic, 15, "JieJuImageDic=", Count::kBeforeShowing},
}};

constexpr float kMinimumSeconds = 3;
constexpr int kMinimumTimeUnits = 5;
constexpr float kSecondsPerUnit = 0.08f;

// The folders give 65 and the minimum time 5, so a full bar is 70 units. Summed from the table,
// the total follows a row that is added or changed.
constexpr int ZongLiang = [] {
  int units = kMinimumTimeUnits;
  for (const FolderStep& step : kFolderSteps) units += step.units;
  return units;
}();

}  // namespace

LoadingManager::LoadingManager() : LoadingScreen("LoadingManager") {
  Log("ReadSettings");
  SettingsData::ReadOptions();
  LocalizationData::GetAllText();
  GameConfig::GetAllGameConfig();
  BGMManager::GetInstance().ChuShiHua();
  // Needs the settings for the language check and the text tables for its rows, so it comes after
  // both.
  ShowTexts(main_menu_ui::kStartUpCaption);
}

void LoadingManager::Start() {
  // At 0.08 seconds a unit, the folders' 65 units take at least 5.2 seconds, so these five arrive
  // while there is still walking to do and are shown with the rest.
  After(kMinimumSeconds, [this] { JinDu += kMinimumTimeUnits; });
  StartRoutine(LoadRes());
  KuoRongText();
  SettingsData::SheZhiFenBianLv();
  MinGanCiDuQu::GetInstance();
}

// Gathers the labels, the messages and a file of characters into one long text, so that the font
// meets them here and not during play.
void LoadingManager::KuoRongText() {
  std::string characters;
  for (const std::span<const int> rows : kWarmUpLabels) {
    for (const int row : rows) characters += GameUi(row);
  }
  for (const int row : kWarmUpMessages) characters += GameText(row);
  Log("kuorong");
  LinShiText.SetText(characters + LoadText("GameConfig/ChangYongHanZi"));
  LinShiText.SetShown(false);
}

Routine LoadingManager::LoadRes() {
  for (const FolderStep& step : kFolderSteps) {
    step.folder->Load();
    const std::string count = step.log_label + std::to_string(step.folder->size());
    if (step.count == Count::kBeforeShowing) Log(count);
    if (step.units > 0) {
      JinDu += step.units;
      co_await BaiFenShu();
    }
    if (step.count == Count::kAfterShowing) Log(count);
    co_await NextFrame{};
  }
  ChengJiuManager::GetInstance().ChuShiHua();
  ChengJiuManager::GetInstance().LoadChengJiu();
  LoadScene(kMainMenuScene);
}

Routine LoadingManager::BaiFenShu() {
  // JinDu is read again on each turn, so units added during a wait lengthen the walk under way.
  while (units_shown_ < JinDu) {
    ShowProgress(++units_shown_, ZongLiang);
    co_await Seconds{kSecondsPerUnit};
  }
}

}  // namespace oneroom
