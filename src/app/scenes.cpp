#include "app/scenes.h"

#include "core/actions/action_driver.h"
#include "core/feed/feed.h"
#include "core/game_over/game_over.h"
#include "core/panels/panel_depth.h"
#include "core/panels/prompt.h"
#include "core/save/save_screen.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"

namespace oneroom {
namespace {

// Objects start in this order.
void BuildGameScene(Scene& scene) {
  scene.Add<JieMianSuoDingController>();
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
    LoadScene(kLoadingScene);  // TODO(kit)
  } else if (name == kLoadingScene) {
    LocalizationData::GetAllText();  // TODO(kit)
    GameConfig::GetAllGameConfig();
    LoadScene(kMainMenuScene);
  } else if (name == kGameLoadingScene) {
    LoadScene(kGameScene);  // TODO(kit)
  } else if (name == kGameScene) {
    BuildGameScene(scene);
  }
}

}  // namespace oneroom
