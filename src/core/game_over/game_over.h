#pragma once

#include "core/records/enums.h"
#include "platform/controller.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace oneroom {

// The one way a run ends: it shows the cause over everything else, and then opens the end scene.
class GameToEndController : public Controller<GameToEndController> {
 public:
  GameToEndController();

  void DaKaiToEnd();  // only the first call counts
  bool isGameOver() const { return GameOverJieMian.shown(); }

  // Whoever is about to take money that may not be there writes this first.
  EndTextType ThisEndTextType = EndTextType::PeiWeiYueJinPoChan;

 private:
  ui::Screen GameOverJieMian{this, "GameOverJieMian", ui::Layer::kTop};
  ui::Text Title{&GameOverJieMian, "Title"};
  ui::Image Portrait{&GameOverJieMian, "Portrait"};
  ui::Image CauseImage{&GameOverJieMian, "CauseImage"};
  ui::Text MiaoShuText{&GameOverJieMian, "MiaoShuText"};
};

// Only the game scene can end a run. The minute rules ask this often, so it compares no names.
inline bool InGameScene() { return GameToEndController::Find() != nullptr; }
inline bool IsRunOver() { return InGameScene() && GameToEndController::Find()->isGameOver(); }

// Does nothing outside the game scene, or once the run has ended.
void EndRun(EndTextType cause);

}  // namespace oneroom
