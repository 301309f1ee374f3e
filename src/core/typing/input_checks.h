#pragma once

#include "platform/ui/controls.h"

namespace oneroom {

// Checks for an input field to run after every edit.
struct InputController {
  // A title: at most four bytes more than the field's limit, and in Chinese no rude words.
  static void check(ui::InputField& field);
  // A number: takes back the last character unless it is a digit.
  static void checkifnum(ui::InputField& field);
};

}  // namespace oneroom
