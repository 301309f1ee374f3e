/*
 * Counts the open screens afresh whenever the open listener is called, leaving out the menu layer:
 * a panel, a dialog and a menu count as 2.
 */
#include "core/panels/panel_depth.h"

#include <algorithm>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "platform/ui/screen.h"

namespace oneroom {
namespace {

void CountPanels() {
  const auto counts = [](const ui::Screen* screen) { return screen->layer() != ui::Layer::kMenu; };
  GameData::ChangJing.JieMianSuoNum = static_cast<int>(std::ranges::count_if(ui::Screen::Open(), counts));
}

}  // namespace

JieMianSuoDingController::JieMianSuoDingController() : SceneObject("JieMianSuoDingController") {
  ui::Screen::SetOpenListener(CountPanels);
}

JieMianSuoDingController::~JieMianSuoDingController() {
  // The listener goes first, so that no later call overwrites the zero.
  ui::Screen::SetOpenListener({});
  GameData::ChangJing.JieMianSuoNum = 0;
}

}  // namespace oneroom
