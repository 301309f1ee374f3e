#include "core/panels/prompt.h"

#include "core/hooks.h"
#include "core/tables/localization_data.h"

namespace oneroom {
namespace {

constexpr int kTitle = 20900;
constexpr int kConfirm = 20901;
constexpr int kCancel = 20902;
constexpr int kGotIt = 20903;
constexpr float kRightClickDelay = 0.1f;

}  // namespace

GameTiShiController::GameTiShiController()
    : Controller("GameTiShiController"),
      TiShiJieMian(this, "TiShiJieMian", GameUi(kTitle), ui::Layer::kDialog),
      QueRenButton(&TiShiJieMian, "QueRenButton", GameUi(kConfirm), [this] { DianJiQueRen(); }),
      DismissButton(&TiShiJieMian, "DismissButton", [this] { GuanBiTiShiJieMian(); }) {
  TiShiJieMian.on_right_click = [this] {
    if (isKeYiYouJianGuanBi) GuanBiTiShiJieMian();
  };
}

void GameTiShiController::DaKaiTiShiJieMian(std::string_view TiShiString, TiShiType TSType, QueRenIndex QEIndex) {
  isKeYiYouJianGuanBi = false;
  After(kRightClickDelay, [this] { isKeYiYouJianGuanBi = true; });
  const bool asks = TSType == TiShiType::XueQueRen;
  TiShiText.SetText(TiShiString);
  QueRenButton.SetShown(asks);
  DismissButton.SetText(GameUi(asks ? kCancel : kGotIt));
  if (asks) QRIndexNow = QEIndex;
  TiShiJieMian.Show();
}

void GameTiShiController::GuanBiTiShiJieMian() {
  if (TiShiJieMian.shown()) TiShiJieMian.CloseWithClick();
}

// It closes first, so that a notice raised by the confirmed operation stays up.
void GameTiShiController::DianJiQueRen() {
  if (!TiShiJieMian.shown()) return;
  GuanBiTiShiJieMian();
  hooks::RunConfirmed(QRIndexNow);
}

void ShowNotice(std::string_view text) {
  GameTiShiController::GetInstance().DaKaiTiShiJieMian(text, TiShiType::ChunWenZi, QueRenIndex::Wu);
}

void AskToConfirm(std::string_view text, QueRenIndex index) {
  GameTiShiController::GetInstance().DaKaiTiShiJieMian(text, TiShiType::XueQueRen, index);
}

}  // namespace oneroom
