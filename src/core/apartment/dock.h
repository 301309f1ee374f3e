#pragma once

#include <deque>

#include "platform/controller.h"
#include "platform/ui/controls.h"

namespace oneroom {

// The row of buttons along the bottom of the game screen.
class DockController : public Controller<DockController> {
 public:
  DockController();

  ui::Image ShiJianButtonNew{this, "ShiJianButtonNew"};  // the message button's dot, shown while something is unread

 private:
  ui::Button& Add(std::string name, int label, ui::Handler on_click);

  std::deque<ui::Button> buttons_;
};

}  // namespace oneroom
