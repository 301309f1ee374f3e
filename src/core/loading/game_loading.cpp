/*
 * Loads the game scene in the background while the bar fills, and switches scene only when the bar
 * is full. Even an instant load therefore takes at least a hundred frames.
 */
#include "core/loading/game_loading.h"

#include "core/cast.h"
#include "core/music/music_player.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/scene_names.h"
#include "core/tables/text_rows/main_menu_ui.h"
#include "platform/numbers.h"
#include "platform/scene.h"

namespace oneroom {
namespace {

constexpr int kWhole = 100;

}  // namespace

GameLoadingController::GameLoadingController() : LoadingScreen("GameLoadingController") {
  ShowTexts(main_menu_ui::kGameLoadingCaption);
  Figure.SetSprite(FigureOf(GameData::Player.ThisPlayerRenWuType));
}

void GameLoadingController::Start() {
  BGMManager::GetInstance().ChangeBGM();
  StartRoutine(StartLoading());
}

// The bar climbs one percent a frame, and never past the load.
Routine GameLoadingController::StartLoading() {
  const AsyncSceneLoad AO{std::string(kGameScene)};
  for (int displayProgress = 0; displayProgress < kWhole;) {
    const float progress = AO.Progress();
    // Below kReady the target is the truncated percentage, so 0.427 gives 42. From kReady on it
    // jumps to 100, without which the loop could not end.
    const int target = progress < AsyncSceneLoad::kReady ? TruncateToInt(progress * kWhole) : kWhole;
    if (displayProgress < target) ShowProgress(++displayProgress, kWhole);
    co_await NextFrame{};
  }
  AO.Activate();
}

}  // namespace oneroom
