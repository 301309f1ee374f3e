#pragma once

#include <string_view>

#include "core/panels/panel.h"
#include "core/panels/prompt.h"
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

  Panel TiShiJieMian;
  ui::Text TiShiText{&TiShiJieMian, "TiShiText"};
  ui::Button QueRenButton{&TiShiJieMian, "QueRenButton", [this] { DianJiQueRen(); }};
  ui::Button DismissButton{&TiShiJieMian, "DismissButton", [this] { TiShiJieMian.CloseWithClick(); }};
  GameModes QRIndexNow = GameModes::PuTong;
};

}  // namespace oneroom
