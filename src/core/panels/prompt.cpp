/*
 * Runs the shared dialog from question to answer. Opening it stores the index of a confirmation,
 * and the confirm button closes it and passes that index to the hooks, which carry out the
 * operation.
 */
#include "core/panels/prompt.h"

#include "core/hooks.h"

namespace oneroom {
namespace {

constexpr float kRightClickDelay = 0.1f;

}  // namespace

GameTiShiController::GameTiShiController() : Controller("GameTiShiController") {
  TiShiJieMian.on_right_click = [this] {
    if (isKeYiYouJianGuanBi) GuanBiTiShiJieMian();
  };
}

void GameTiShiController::DaKaiTiShiJieMian(std::string_view TiShiString, TiShiType TSType, QueRenIndex QEIndex) {
  // Each opening blocks the right-click again, for 0.1 seconds.
  isKeYiYouJianGuanBi = false;
  After(kRightClickDelay, [this] { isKeYiYouJianGuanBi = true; });
  // A notice leaves the stored index alone; its confirm button is hidden, so the index is not
  // used.
  if (TSType == TiShiType::XueQueRen) QRIndexNow = QEIndex;
  TiShiJieMian.ShowMessage(TiShiString, TSType);
}

void GameTiShiController::GuanBiTiShiJieMian() {
  if (TiShiJieMian.shown()) TiShiJieMian.CloseWithClick();
}

// It closes first, so that a notice raised by the confirmed operation stays up.
void GameTiShiController::DianJiQueRen() {
  // A press that arrives after closing must not run the operation a second time.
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
