#pragma once

#include <string_view>

#include "core/panels/panel.h"
#include "platform/controller.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// The developer panel, which changes the running game directly. Nothing in the game opens it: to use it, call
// ShowScreen("TestJieMian").
class TestController : public Controller<TestController> {
 public:
  TestController();

  static void JiaQian(int num);                 // adds cash
  static void JianQian(int num);                // takes cash, and may bankrupt
  static void JianTiLi(int num);                // takes stamina
  static void JiaTimeHour(float num);           // lets hours pass
  static void JiaShuXing(int num);              // adds to all six attributes
  static void JieSuoNengLi();                   // grants ten painting abilities
  static void CeShiXiaoXi(std::string_view s);  // posts to the feed
  static void JIASHOURU(float f);               // adds to the income statistic, not to the cash
  static void LingGanBianHua(int i);            // adds inspiration
  static void ZengJiaBuff(int i);               // falls ill: 1 minor, 2 major, 3 terminal

 private:
  struct Control : ui::Row {
    Control(std::string_view label, ui::Handler on_click) : Button(this, "Button", label, std::move(on_click)) {}
    ui::Button Button;
  };

  Panel TestJieMian;
  ui::List<Control> Controls{&TestJieMian, "Controls"};
  ui::InputField XiaoXiInput;
  ui::Button XiaoXiButton;
};

}  // namespace oneroom
