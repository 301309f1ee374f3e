/*
 * Shows the mode screen's messages and questions, and begins a new game in the remembered mode
 * when a question is confirmed.
 */
#include "frontend/menus/modes_prompt.h"

#include "core/settings/settings_screen.h"
#include "frontend/menus/modes_screen.h"

namespace oneroom {

ModesTiShiController::ModesTiShiController() : Controller("ModesTiShiController") {
  TiShiJieMian.on_right_click = [this] { TiShiJieMian.Hide(); };
}

void ModesTiShiController::DaKaiTiShiJieMian(std::string_view TiShiString, TiShiType TSType, GameModes index) {
  // Only a question needs its mode for the confirm button; a plain message leaves the remembered
  // one unchanged.
  if (TSType == TiShiType::XueQueRen) QRIndexNow = index;
  TiShiJieMian.ShowMessage(TiShiString, TSType);
}

void ModesTiShiController::DianJiQueRen() const {
  SettingController::PlayButtonSound();
  ModesManager::NewGame(QRIndexNow);
}

}  // namespace oneroom
