#pragma once

#include <functional>

#include "core/records/enums.h"

namespace oneroom {

// The animation shown during an action.
enum class DongHuaType {
  Wu,            // none
  ShuiJiao,      // sleeping
  ShangCeSuo,    // on the toilet
  XiZao,         // showering
  XieZuo,        // writing
  WanYouXi,      // playing games
  HuaHua,        // painting
  XueXi,         // studying
  YunDong,       // exercising
  ZuoYinYue,     // composing
  BianCheng,     // programming
  KanBing,       // at the hospital
  LvYou,         // travelling
  KanWangMuQin,  // visiting mother
  YueHui,        // on a date
};

inline constexpr float kActionPause = 0.04f;

// How an action's minutes are spread over real time. All but the steps are seconds.
struct Pace {
  int step = 1;     // minutes; a remainder of the action's length is dropped
  float wait = 0;   // before each step
  float tween = 0;  // that the bar takes to follow
  // Above 0, each step moves the bar this many times, and the waits are kept even if shorter than a frame.
  int sub_steps = 0;
  float pause_before_end = kActionPause;  // left out when animations are skipped
  float pause_after_end = 0;
};

inline constexpr Pace kWorkPace{
    .step = 5, .wait = 0.02f, .tween = 0.04f, .pause_before_end = 0, .pause_after_end = kActionPause};
inline constexpr Pace kLeisurePace{.step = 4, .wait = 0.03f, .tween = 0.05f};

// Something the character does that takes time. Its callbacks run later, so they capture by value.
struct Action {
  PlayerZhuangTai state = PlayerZhuangTai::PuTong;
  DongHuaType animation = DongHuaType::Wu;
  int minutes = 0;
  Pace pace = {};
  bool skippable = true;                          // with animations skipped, all its minutes are one step
  std::function<void(int minutes)> on_step = {};  // before the clock moves by these minutes
  std::function<void()> on_end = {};              // its effects, while the character is still in its state
  std::function<void()> on_over = {};             // after the automatic meals, and the start of an automatic sleep
};

}  // namespace oneroom
