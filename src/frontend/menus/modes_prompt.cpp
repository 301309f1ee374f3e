#include "frontend/menus/modes_prompt.h"

#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "frontend/menus/modes_screen.h"

namespace oneroom {
namespace {

// Rows of Mode_UI.
constexpr int kTitle = 1100;
constexpr int kConfirm = 1101;
constexpr int kCancel = 1102;
constexpr int kGotIt = 1103;

}  // namespace

ModesTiShiController::ModesTiShiController()
    : Controller("ModesTiShiController"), TiShiJieMian(this, "TiShiJieMian", ModeUi(kTitle), ui::Layer::kDialog) {
  QueRenButton.SetText(ModeUi(kConfirm));
  TiShiJieMian.on_right_click = [this] { TiShiJieMian.Hide(); };
}

void ModesTiShiController::DaKaiTiShiJieMian(std::string_view TiShiString, TiShiType TSType, GameModes index) {
  const bool asks = TSType == TiShiType::XueQueRen;
  TiShiText.SetText(TiShiString);
  QueRenButton.SetShown(asks);
  DismissButton.SetText(ModeUi(asks ? kCancel : kGotIt));
  if (asks) QRIndexNow = index;
  TiShiJieMian.Show();
}

void ModesTiShiController::DianJiQueRen() const {
  SettingController::PlayButtonSound();
  ModesManager::NewGame(QRIndexNow);
}

}  // namespace oneroom
