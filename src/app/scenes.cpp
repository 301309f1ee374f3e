/*
 * Decides which objects a scene consists of. The platform gets BuildScene from main and calls it
 * with a scene, whose name selects the objects to add; the game scene has a long list of its own
 * in BuildGameScene. Objects reach one another through GetInstance or by panel name, so leaving
 * one out here affects the code that looks it up.
 */
#include "app/scenes.h"

#include "careers/music/screens.h"
#include "careers/painting/screens.h"
#include "careers/programming/screens.h"
#include "careers/writing/screens.h"
#include "core/actions/action_driver.h"
#include "core/apartment/buff_bar.h"
#include "core/apartment/dock.h"
#include "core/apartment/furniture.h"
#include "core/apartment/money_sound.h"
#include "core/apartment/seasons.h"
#include "core/apartment/status_display.h"
#include "core/feed/feed.h"
#include "core/game_over/game_over.h"
#include "core/loading/game_loading.h"
#include "core/loading/start_up_loading.h"
#include "core/panels/panel_depth.h"
#include "core/panels/prompt.h"
#include "core/save/save_screen.h"
#include "core/settings/settings_screen.h"
#include "core/tooltips/tips.h"
#include "events/blind_date_screen.h"
#include "events/chat_screen.h"
#include "events/story_widgets.h"
#include "frontend/achievements/achievements_screen.h"
#include "frontend/developer/developer_panel.h"
#include "frontend/ending/end_screen.h"
#include "frontend/help_screen.h"
#include "frontend/menus/character_screen.h"
#include "frontend/menus/main_menu.h"
#include "frontend/menus/modes_prompt.h"
#include "frontend/menus/modes_screen.h"
#include "frontend/sign_in/sign_in_screen.h"
#include "frontend/statistics_screen.h"
#include "services/contests/activities_screen.h"
#include "services/contests/sign_up_dialog.h"
#include "services/courses/course_screen.h"
#include "services/courses/jump_screen.h"
#include "services/food/fridge_screen.h"
#include "services/food/takeout_screen.h"
#include "services/lottery/lottery_screen.h"
#include "services/rewards/rewards_screen.h"
#include "services/travel/travel_screen.h"

namespace oneroom {
namespace {

// Objects start in this order.
void BuildGameScene(Scene& scene) {
  scene.Add<JieMianSuoDingController>();
  scene.Add<SettingController>();
  scene.Add<GameTiShiController>();
  scene.Add<XiaoXiController>();
  scene.Add<TipsController>();
  scene.Add<MoneySound>();
  // The minute hook turns this one to follow the time of day, and the day hook updates
  // GameTextManager, added next.
  scene.Add<SiJiBianHuanController>();
  scene.Add<GameTextManager>();
  scene.Add<BuffController>();
  // A career screen calls this controller each time it opens, to close the other panels, so it has
  // to be in any scene that holds a career screen.
  scene.Add<JiaJuPfbController>();
  scene.Add<DockController>();
  scene.Add<StoryWidgets>();
  scene.Add<ShiJianController>();
  scene.Add<XiangQinController>();
  // The cash, snack and daily food hooks call this controller and the fridge's through
  // GetInstance, whether or not their panels are open.
  scene.Add<DingGouWaiMaiController>();
  scene.Add<DaKaiBingXiangController>();
  // Each career has a pair: the work screen, then its ability screen. The work screen's unlock
  // button opens the other by name, built as the career's name plus "NengLiJieMian", so the two
  // belong in the same scene.
  scene.Add<XieZuoController>();
  scene.Add<XieZuoNengLiController>();
  scene.Add<HuiHuaController>();
  scene.Add<HuiHuaNengLiController>();
  scene.Add<YinYueController>();
  scene.Add<YinYueNengLiController>();
  scene.Add<BianChengController>();
  scene.Add<BianChengNengLiController>();
  scene.Add<WangKeController>();
  scene.Add<TiaoYueShiKongController>();
  // The minute hook tolerates the absence of this controller, but the hook for travel stamina uses
  // GetInstance and relies on it.
  scene.Add<LvYouController>();
  scene.Add<CaiPiaoController>();
  scene.Add<HuoDongController>();
  scene.Add<BaoMingController>();
  // Free practice on the career screens is handed to this controller, which gets the hours, the
  // gains and the animation.
  scene.Add<XingDongController>();
  scene.Add<SaveController>();
  scene.Add<GameToEndController>();
  scene.Add<JiangLiController>();
  scene.Add<TongJiController>();
  scene.Add<ShuoMingController>();
  scene.Add<TestController>();
}

}  // namespace

void BuildScene(Scene& scene) {
  // The name is compared with one constant after another, and a name that matches none leaves the
  // scene without objects from here.
  const std::string& name = scene.name();
  if (name == kBootScene) {
    scene.Add<DengLuController>();
  } else if (name == kLoadingScene) {
    scene.Add<LoadingManager>();
  } else if (name == kMainMenuScene) {
    // SettingController is added anew in each scene that uses it, ahead of the scene's own
    // manager. The boot scene and the two loading scenes do without it.
    scene.Add<SettingController>();
    scene.Add<MainMenuManager>();
    scene.Add<ChengJiuController>();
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
  } else if (name == kEndScene) {
    scene.Add<SettingController>();
    scene.Add<EndManager>();
  }
}

}  // namespace oneroom
