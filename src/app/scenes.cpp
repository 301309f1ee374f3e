#include "app/scenes.h"

#include "core/actions/action_driver.h"
#include "core/feed/feed.h"
#include "core/game_over/game_over.h"
#include "core/loading/game_loading.h"
#include "core/loading/start_up_loading.h"
#include "core/panels/panel_depth.h"
#include "core/panels/prompt.h"
#include "core/save/save_screen.h"
#include "core/settings/settings_screen.h"
#include "frontend/menus/character_screen.h"
#include "frontend/menus/main_menu.h"
#include "frontend/menus/modes_prompt.h"
#include "frontend/menus/modes_screen.h"
#include "frontend/sign_in/sign_in_screen.h"

namespace oneroom {
namespace {

// Objects start in this order.
void BuildGameScene(Scene& scene) {
  scene.Add<JieMianSuoDingController>();
  scene.Add<SettingController>();
  scene.Add<GameTiShiController>();
  scene.Add<XiaoXiController>();
  scene.Add<XingDongController>();
  scene.Add<SaveController>();
  scene.Add<GameToEndController>();
}

}  // namespace

void BuildScene(Scene& scene) {
  const std::string& name = scene.name();
  if (name == kBootScene) {
    scene.Add<DengLuController>();
  } else if (name == kLoadingScene) {
    scene.Add<LoadingManager>();
  } else if (name == kMainMenuScene) {
    scene.Add<SettingController>();
    scene.Add<MainMenuManager>();
  } else if (name == kModesScene) {
    scene.Add<SettingController>();
    scene.Add<ModesManager>();
    scene.Add<ModesTiShiController>();
  } else if (name == kCharacterSelectionScene) {
    scene.Add<SettingController>();
    scene.Add<CSManager>();
  } else if (name == kGameLoadingScene) {
    scene.Add<GameLoadingController>();
  } else if (name == kGameScene) {
    BuildGameScene(scene);
  }
}

}  // namespace oneroom
