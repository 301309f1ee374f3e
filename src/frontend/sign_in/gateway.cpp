/*
 * Signs the player in and has the account service check them before the loading scene opens.
 * GatewayChuShiHua starts the service once and asks for the current user; from there each callback
 * leads to the next step, with a login in between if nobody is signed in. Only the answer kMayPlay
 * opens the scene, and failures hand a retry to the sign-in screen.
 */
#include "frontend/sign_in/gateway.h"

#include <optional>
#include <utility>

#include "core/scene_names.h"
#include "frontend/sign_in/sign_in_screen.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Created by the first GetInstance and emptied by Shutdown.
std::optional<GatewayController> instance;

// The line reaches the log even when there is no sign-in screen to show it.
void Report(std::string_view line) {
  Log(line);
  if (auto* screen = DengLuController::Find()) screen->LogXianShi(line);
}

// The flag tells the screen how far the player came: false if the sign-in failed, true if only the
// check after it did.
void OfferRetry(bool signed_in) {
  if (auto* screen = DengLuController::Find()) screen->UpdateZhuangTai(signed_in);
}

}  // namespace

GatewayController& GatewayController::GetInstance() { return instance ? *instance : instance.emplace(); }

// Looks at the instance directly, because GetInstance would create one just to close it.
void GatewayController::Shutdown() {
  if (!instance) return;
  instance->account.LeaveGame();
  Log("LeaveGame");
  instance.reset();
}

void GatewayController::GatewayChuShiHua() {
  // exchange returns the old value while setting the new one, so only the first call goes on.
  if (std::exchange(started_, true)) return;
  account.StartUp(AccountConfig::FromEnvironment());
  DengLu();
}

void GatewayController::DengLu() {
  account.CurrentUser([this](const AccountReply& reply) { OnCurrentUser(reply); });
}

// A reply with neither an error nor an id means that nobody is signed in, which is no failure and
// leads to the login.
void GatewayController::OnCurrentUser(const AccountReply& reply) {
  if (reply.error) {
    Report("判断登陆状态失败： message:" + reply.error->message);
    OfferRetry(false);
  } else if (reply.object_id) {
    Report("已登录");
    objectId = *reply.object_id;
    EnterGame();
  } else {
    Report("当前未登录");
    account.Login([this](const AccountReply& login) { OnLogin(login); });
  }
}

// Here a reply without an id counts as a failure even if it carries no error. A cancelled login
// arrives as an error and gets a second line of its own.
void GatewayController::OnLogin(const AccountReply& reply) {
  if (reply.error) {
    Report(Fill("encounter exception:{0} message:{1}", {{"{0}", reply.error->code}, {"{1}", reply.error->message}}));
    if (reply.error->code == AccountService::kLoginCancelled) Report("登录取消");
  }
  if (reply.error || !reply.object_id) {
    OfferRetry(false);
    return;
  }
  objectId = *reply.object_id;
  Report("login success:" + objectId);
  EnterGame();
}

// The callback is registered before the check starts, so that it is in place for the answer.
// Callers must have set objectId, which the check is started with.
void GatewayController::EnterGame() {
  FangChenMiChuShiHua();
  TianXieFangChenMi();
}

void GatewayController::FangChenMiChuShiHua() {
  account.InitCheck([this](int code, const std::string& message) { FangChenMiHuiDiao(code, message); });
}

void GatewayController::TianXieFangChenMi() {
  account.StartCheck(objectId);
  Log("TianXieFangChenMi");
}

// kRegistrationStopped starts the check again with the same objectId, and other refusals offer a
// retry. The code and message are reported last, whatever the outcome.
void GatewayController::FangChenMiHuiDiao(int code, const std::string& errorMsg) {
  if (code == AccountService::kRegistrationStopped) {
    TianXieFangChenMi();
  } else if (code == AccountService::kMayPlay) {
    account.EnterGame();
    Log("EnterGame");
    LoadScene(kLoadingScene);
  } else {
    OfferRetry(true);
  }
  Report(Fill("code: {0} error Message: {1}", {{"{0}", code}, {"{1}", errorMsg}}));
}

}  // namespace oneroom
