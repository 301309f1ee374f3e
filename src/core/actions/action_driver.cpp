/*
 * Plays a timed action as a routine: it covers the room, spends the action's minutes on the clock
 * while the bar and pictures move, applies the effects and uncovers the room again. Perform starts
 * Run, which takes one jump, plain steps or sub-steps, and all three pass time through Step. The
 * character's state is set at the start and reset in ZheDangOver, so on_end still sees it and
 * on_over does not.
 */
#include "core/actions/action_driver.h"

#include <string>
#include <string_view>

#include "core/apartment/buff_bar.h"
#include "core/apartment/furniture.h"
#include "core/apartment/seasons.h"
#include "core/apartment/status_display.h"
#include "core/clock/clock.h"
#include "core/game_over/game_over.h"
#include "core/hooks.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/settings/settings_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/frame.h"

namespace oneroom {

namespace {

// By DongHuaType, like the captions that follow this row of Game_UI.
constexpr std::array<std::string_view, 15> kAnimations = {"",
                                                          "ShuiJiao",
                                                          "ShangCeSuo",
                                                          "XiZao",
                                                          "YongDianNaoXieZuo",
                                                          "YongDianNaoYouXi",
                                                          "YongDianNaoHuaHua",
                                                          "YongDianNaoXueXi",
                                                          "YunDong",
                                                          "YongDianNaoZuoYinYue",
                                                          "YongDianNaoBianCheng",
                                                          "KanBing",
                                                          "LvYou",
                                                          "KanWangMuQin",
                                                          "YueHui"};

// Both are cast first, because whole-number division would give 0 until the last step; 15 of 60
// gives 0.25.
float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

void Step(const Action& action, int minutes) {
  if (action.on_step) action.on_step(minutes);
  PassMinutes(minutes);
}

// Where sleep restores nothing, as for a robot, one automatic sleep would follow another for ever.
bool FallsAsleep() {
  return GameData::World.isZiDongShuiJiao && GameData::Player.TiLi() <= WorldData::ZiDongShuiJiaoTiLiXiaXian &&
         GameData::Player.ZJXS(Need::TiLi) > 0 && GameData::ThisGameMode != GameModes::JiQiRen;
}

}  // namespace

// The action's own cover lies on kCover, so a running action makes this false for the next one.
bool XingDongController::CanStart() {
  const ui::Screen* top = ui::Screen::Top();
  return !IsRunOver() && (top == nullptr || top->layer() < ui::Layer::kCover);
}

// A refused action is dropped, not queued. An accepted one moves into Run's by-value parameter,
// which keeps its callbacks alive across the waits.
void XingDongController::Perform(Action action) {
  if (CanStart()) StartRoutine(Run(std::move(action)));
}

Routine XingDongController::Run(Action action) {
  const Pace& pace = action.pace;
  GameData::Player.DangQianZhuangTai = action.state;
  DaKaiHeiDi();
  if (action.skippable && SettingsData::isTiaoGuoDongHua) {
    // One jump passes the full length, remainder included: 36 minutes in steps of 10 pass as 36
    // here, but as 30 when animated.
    Step(action, action.minutes);
  } else {
    XianShiDongHua(action.animation);
    if (pace.sub_steps > 0) {
      co_await RunSubSteps(action);
    } else {
      co_await RunSteps(action);
    }
    if (pace.pause_before_end > 0) co_await Seconds{pace.pause_before_end};
  }
  if (action.on_end) action.on_end();
  if (pace.pause_after_end > 0) co_await Seconds{pace.pause_after_end};
  ZheDangOver();
  // An automatic sleep may already be running by now, and then a Perform called from on_over does
  // nothing.
  if (action.on_over) action.on_over();
}

// With 60 minutes and a step of 5, done runs from 5 to 60 in 12 steps and the bar ends full. A
// length below one step passes no time.
Routine XingDongController::RunSteps(const Action& action) {
  const Pace& pace = action.pace;
  for (int done = pace.step; done <= action.minutes; done += pace.step) {
    co_await Seconds{pace.wait};
    DuTiao.TweenFill(Share(done, action.minutes), pace.tween);
    Step(action, pace.step);
    co_await NextFrame{};
  }
}

// The waits are counted from the start, so several sub-steps may fall into one frame.
Routine XingDongController::RunSubSteps(const Action& action) {
  const Pace& pace = action.pace;
  // Dividing first keeps whole steps only: 15 minutes, a step of 1 and 4 sub-steps make 60 bar
  // moves.
  const int count = action.minutes / pace.step * pace.sub_steps;
  double due = Now();
  for (int done = 1; done <= count; ++done) {
    due += pace.wait;
    // When a frame took longer than the wait, due already lies in the past and the loop goes on
    // without waiting until it has caught up.
    if (due > Now()) co_await Seconds{static_cast<float>(due - Now())};
    DuTiao.TweenFill(Share(done, count), pace.tween);
    // The clock moves only on the last sub-step of each step; with 4 sub-steps, that is at 4, 8,
    // 12 and so on.
    if (done % pace.sub_steps == 0) Step(action, pace.step);
  }
}

// Covers the screen, with nothing on the cover yet.
void XingDongController::DaKaiHeiDi() {
  JiaJuPfbController::GetInstance().GuanBiAllUI();
  // ZheDangOver hides only the cover, so the panel must be hidden here, or the last action's
  // pictures would show with the new cover.
  XingDongJieMian.SetShown(false);
  XingDongHeiDi.Show();
}

// For XiZao, number 3 in the enum, the frames get "Animation/XiZao_1" to "Animation/XiZao_4" and
// the caption is the third row after kActionCaptions.
void XingDongController::XianShiDongHua(DongHuaType animation) {
  if (animation != DongHuaType::Wu) {
    const std::string name = "Animation/" + std::string(kAnimations[IndexOf(animation)]) + "_";
    int number = 0;
    for (ui::Image& frame : frames_) frame.SetSprite(name + std::to_string(++number));
    Caption.SetText(GameUi(game_ui::kActionCaptions + static_cast<int>(animation)));
  }
  DuTiao.SetFill(0);
  XingDongJieMian.SetShown(true);
  GameTextManager::GetInstance().ShowClockRunning(true);
}

// The end of every action.
void XingDongController::ZheDangOver() {
  BuffController::GetInstance().UpdateTouXiang();
  GameTextManager::GetInstance().ShowClockRunning(false);
  GameData::Player.DangQianZhuangTai = PlayerZhuangTai::PuTong;
  hooks::EatAfterAction();
  GameData::ChangJing.BuffGengGai(0);
  if (SettingsData::isTiaoGuoDongHua) SiJiBianHuanController::GetInstance().SiJiBianHuanLiJi();
  XingDongHeiDi.Hide();
  // This must follow the hiding of the cover, since ShuiJiaoZhiTiLiMan asks CanStart. That sleep
  // ends here too, so the test is made again after it.
  if (FallsAsleep()) ShuiJiaoZhiTiLiMan();
}

}  // namespace oneroom
