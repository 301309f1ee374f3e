/*
 * The music career's two screens, one for its works and one for its abilities. Each adds just a
 * constructor that fills a shared frame.
 */
#pragma once

#include "careers/frame/ability_screen.h"
#include "careers/frame/work_screen.h"
#include "careers/music/works.h"

namespace oneroom {

class YinYueController : public WorkScreen<YinYueWorkData>, public SceneInstance<YinYueController> {
 public:
  YinYueController();
};

class YinYueNengLiController : public AbilityScreen, public SceneInstance<YinYueNengLiController> {
 public:
  YinYueNengLiController();
};

}  // namespace oneroom
