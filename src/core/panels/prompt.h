#pragma once

#include <string_view>

#include "core/panels/confirmation_index.h"
#include "core/panels/prompt_panel.h"
#include "platform/controller.h"

namespace oneroom {

// The game's one dialog for notices and confirmations. The asker remembers what a confirmation is about.
class GameTiShiController : public Controller<GameTiShiController> {
 public:
  GameTiShiController();

  void DaKaiTiShiJieMian(std::string_view TiShiString, TiShiType TSType, QueRenIndex QEIndex);
  void GuanBiTiShiJieMian();
  void DianJiQueRen();

 private:
  PromptPanel TiShiJieMian{this, [this] { DianJiQueRen(); }};
  QueRenIndex QRIndexNow = QueRenIndex::Wu;
  bool isKeYiYouJianGuanBi = false;  // the release that belongs to the opening click must not close it
};

void ShowNotice(std::string_view text);
void AskToConfirm(std::string_view text, QueRenIndex index);

}  // namespace oneroom
