#pragma once

#include "core/loading/loading_screen.h"

namespace oneroom {

// Shown while the game scene loads, once a new or continued run has been prepared.
class GameLoadingController : public LoadingScreen {
 public:
  GameLoadingController();

  void Start() override;

 private:
  Routine StartLoading();

  ui::Image Figure{this, "Figure"};
};

}  // namespace oneroom
