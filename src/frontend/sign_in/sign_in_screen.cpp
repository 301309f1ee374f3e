/*
 * Shows the sign-in's log and passes the clicks of its two buttons to GatewayController, hiding
 * both buttons first so that a step under way can't be started twice from here.
 */
#include "frontend/sign_in/sign_in_screen.h"

#include "core/about.h"
#include "frontend/sign_in/gateway.h"
#include "platform/text.h"

namespace oneroom {

// The text tables are not loaded yet.
DengLuController::DengLuController()
    : Controller("DengLuController"),
      Title(this, "Title", kGameTitle),
      LogText(this, "LogText", "正在登录……"),
      DengLuButton(this, "DengLuButton", "登录",
                   [this] {
                     HideButtons();
                     GatewayController::GetInstance().DengLu();
                   }),
      EnterGameButton(this, "EnterGameButton", "进入游戏", [this] {
        HideButtons();
        GatewayController::GetInstance().EnterGame();
      }) {
  // Neither button shows until UpdateZhuangTai is told which of the two applies.
  HideButtons();
}

void DengLuController::Start() { GatewayController::GetInstance().GatewayChuShiHua(); }

// Appends below the earlier lines, so the log keeps growing from the text the constructor gave it.
void DengLuController::LogXianShi(std::string_view line) { LogText.SetText(LogText.text() + "\n" + Literal(line)); }

void DengLuController::UpdateZhuangTai(bool isDengLu) {
  DengLuButton.SetShown(!isDengLu);
  EnterGameButton.SetShown(isDengLu);
}

void DengLuController::HideButtons() {
  DengLuButton.SetShown(false);
  EnterGameButton.SetShown(false);
}

}  // namespace oneroom
