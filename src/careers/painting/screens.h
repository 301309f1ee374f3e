/*
 * The painting career's two screens. The works screen also takes the player's answer on finishing
 * a comic, which the music screen has no need of.
 */
#pragma once

#include "careers/frame/ability_screen.h"
#include "careers/frame/work_screen.h"
#include "careers/painting/works.h"

namespace oneroom {

class HuiHuaController : public WorkScreen<HuiHuaWorkData>, public SceneInstance<HuiHuaController> {
 public:
  HuiHuaController();

  void WanJieWork();  // the player has confirmed finishing a comic
};

class HuiHuaNengLiController : public AbilityScreen, public SceneInstance<HuiHuaNengLiController> {
 public:
  HuiHuaNengLiController();
};

}  // namespace oneroom
