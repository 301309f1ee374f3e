#pragma once

#include <string>
#include <string_view>

#include "platform/account.h"

namespace oneroom {

// Signs the player in and has the play-time check admit them. It outlives every scene.
class GatewayController {
 public:
  static GatewayController& GetInstance();
  // When the application quits.
  static void Shutdown();

  // Starts the account service and the sign-in, once in a process.
  void GatewayChuShiHua();
  // Signs in, and goes on to EnterGame.
  void DengLu();
  // Starts the play-time check, which alone can open the game.
  void EnterGame();

  AccountService account;

 private:
  void OnCurrentUser(const AccountReply& reply);
  void OnLogin(const AccountReply& reply);
  void FangChenMiChuShiHua();  // readies the play-time check
  void TianXieFangChenMi();    // and starts it
  void FangChenMiHuiDiao(int code, const std::string& errorMsg);

  bool started_ = false;
  std::string objectId;
};

}  // namespace oneroom
