#pragma once

#include <string>

#include "platform/controller.h"
#include "platform/sound.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace oneroom {

// The message feed: the run's last lines, shown in the corner and kept in WorldData.
class XiaoXiController : public Controller<XiaoXiController> {
 public:
  XiaoXiController();

  // The line is shown and stored one frame later.
  void XinZengXiaoXi(std::string s);

 private:
  struct Line : ui::Row {
    explicit Line(std::string_view text) : Text(this, "Text", text) {}
    ui::Text Text;
  };

  Routine ShengChengXiaoXi(std::string str);
  void LoadXiaoXi();

  ui::List<Line> XiaoXiList{this, "XiaoXiList"};
  ui::Text EmptyText;
  AudioSource XiaoXiSound{"Sounds/XiaoXiSound"};
};

// Posts a line to the feed. Outside the game scene there is none, and nothing happens.
void PostToFeed(std::string line);

}  // namespace oneroom
