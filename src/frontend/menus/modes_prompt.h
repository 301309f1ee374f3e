#pragma once

#include <string_view>

#include "core/panels/prompt_panel.h"
#include "core/records/enums.h"
#include "platform/controller.h"

namespace oneroom {

// The mode screen's dialog: it asks before a new game is begun over a save, and tells of a save that is refused.
class ModesTiShiController : public Controller<ModesTiShiController> {
 public:
  ModesTiShiController();

  void DaKaiTiShiJieMian(std::string_view TiShiString, TiShiType TSType, GameModes index);

 private:
  void DianJiQueRen() const;

  PromptPanel TiShiJieMian{this, [this] { DianJiQueRen(); }};
  GameModes QRIndexNow = GameModes::PuTong;
};

}  // namespace oneroom
