#pragma once

#include "core/panels/panel.h"
#include "core/panels/tabs.h"
#include "frontend/picture_line.h"
#include "platform/controller.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// The help screen: how to play (CaoZuo), and how the numbers work (ShuZhi). It also greets a new run in the feed.
class ShuoMingController : public Controller<ShuoMingController> {
 public:
  ShuoMingController();

  void Start() override;

 private:
  Panel ShuoMingJieMian;
  ui::List<PictureLine> CaoZuoShuoMingText{&ShuoMingJieMian, "CaoZuoShuoMingText"};
  ui::List<PictureLine> ShuZhiShuoMingText{&ShuoMingJieMian, "ShuZhiShuoMingText"};
  TabBar FenYeToggle;
  Tab CaoZuoToggle;
  Tab ShuZhiToggle;
};

}  // namespace oneroom
