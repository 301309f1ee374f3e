/*
 * Declares the writing career's work and ability screens; only the work screen has a method beyond
 * its constructor, for the confirmed finish of a novel.
 */
#pragma once

#include "careers/frame/ability_screen.h"
#include "careers/frame/work_screen.h"
#include "careers/writing/works.h"

namespace oneroom {

class XieZuoController : public WorkScreen<XieZuoWorkData>, public SceneInstance<XieZuoController> {
 public:
  XieZuoController();

  void WanJieWork();  // the player has confirmed finishing a novel
};

class XieZuoNengLiController : public AbilityScreen, public SceneInstance<XieZuoNengLiController> {
 public:
  XieZuoNengLiController();
};

}  // namespace oneroom
