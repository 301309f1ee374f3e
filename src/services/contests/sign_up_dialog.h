#pragma once

#include "core/panels/panel.h"
#include "platform/controller.h"

namespace oneroom {

// Asks for the title of a contest entry. Entries are not titled by the player, so signing up does not go through it.
class BaoMingController : public Controller<BaoMingController> {
 public:
  BaoMingController();

 private:
  Panel BaoMingJieMian;
  ui::Text MiaoShuText;
  ui::InputField BiaoTiInput;
  ui::Button BaoMingButton;
};

}  // namespace oneroom
