#pragma once

#include <string_view>

#include "platform/controller.h"
#include "platform/ui/controls.h"

namespace oneroom {

// The boot scene: the sign-in's log, and a button to try again when it has come to a stop.
class DengLuController : public Controller<DengLuController> {
 public:
  DengLuController();

  void Start() override;
  void LogXianShi(std::string_view line);
  // Offers the login, or to a player who is signed in, another go at the play-time check.
  void UpdateZhuangTai(bool isDengLu);

 private:
  void HideButtons();

  ui::Text Title;
  ui::Text LogText;
  ui::Button DengLuButton;
  ui::Button EnterGameButton;
};

}  // namespace oneroom
