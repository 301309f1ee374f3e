#pragma once

#include <array>
#include <memory>

#include "core/actions/action.h"
#include "core/records/attribute_gains.h"
#include "platform/controller.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace oneroom {

class XieZuoWorkData;
class HuiHuaWorkData;
class YinYueWorkData;
class BianChengWorkData;

// Runs the timed actions, one at a time, under a cover that takes all input.
class XingDongController : public Controller<XingDongController> {
 public:
  XingDongController() : Controller("XingDongController") {}

  // Not while an action, a save or a time jump runs, and never once the run has ended.
  static bool CanStart();

  // Does nothing unless CanStart. With animations skipped and no pause after its end, it is over when this returns.
  void Perform(Action action);

  // Daily life, in daily_actions.cpp.
  void ShuiJiao(int hour);    // sleep
  void ShuiJiaoZhiTiLiMan();  // sleep until rested
  void XiZao();               // shower
  void ShangCeSuo();          // toilet
  void YunDong(int hour);     // exercise
  void WanYouXi(int hour);    // games

  // The careers, defined there: work on one work, free practice, and the game-making contest.
  void XieZuoWork(int hour, std::shared_ptr<XieZuoWorkData> work, TiGaoShuXing gains);
  void HuiHuaWork(int hour, std::shared_ptr<HuiHuaWorkData> work, TiGaoShuXing gains);
  void YinYueWork(int hour, std::shared_ptr<YinYueWorkData> work, TiGaoShuXing gains);
  void BianChengWork(int hour, std::shared_ptr<BianChengWorkData> work, TiGaoShuXing gains);
  void ZiYouLianXi(int hour, TiGaoShuXing gains, DongHuaType animation);
  void YouXiZhiZuoBiSai(int hour);

 private:
  Routine Run(Action action);
  Routine RunSteps(const Action& action);
  Routine RunSubSteps(const Action& action);
  void DaKaiHeiDi();
  void XianShiDongHua(DongHuaType animation);
  void ZheDangOver();

  ui::Screen XingDongHeiDi{this, "XingDongHeiDi", ui::Layer::kCover};
  ui::Group XingDongJieMian{&XingDongHeiDi, "XingDongJieMian"};
  ui::Text Caption{&XingDongJieMian, "Caption"};
  ui::Image DuTiao{&XingDongJieMian, "DuTiao"};  // the progress bar
  std::array<ui::Image, 4> frames_{{{&XingDongJieMian, "Frame1"},
                                    {&XingDongJieMian, "Frame2"},
                                    {&XingDongJieMian, "Frame3"},
                                    {&XingDongJieMian, "Frame4"}}};
};

}  // namespace oneroom
