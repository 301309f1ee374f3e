/*
 * Declares the programming career's work and ability screens; their constructors do the set-up,
 * and SceneInstance is given each class as its own parameter.
 */
#pragma once

#include "careers/frame/ability_screen.h"
#include "careers/frame/work_screen.h"
#include "careers/programming/works.h"

namespace oneroom {

class BianChengController : public WorkScreen<BianChengWorkData>, public SceneInstance<BianChengController> {
 public:
  BianChengController();
};

class BianChengNengLiController : public AbilityScreen, public SceneInstance<BianChengNengLiController> {
 public:
  BianChengNengLiController();
};

}  // namespace oneroom
