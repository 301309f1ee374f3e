#pragma once

#include <string_view>

#include "platform/controller.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace oneroom {

// The two ways a run is saved. Neither saves a run that has ended.
class SaveController : public Controller<SaveController> {
 public:
  SaveController() : Controller("SaveController") {}

  void SaveAll();        // the save button: reports on the overlay
  void WuXianShiSave();  // automatic saving: reports in the feed

  // The overlay takes all input. It also serves as the time jump's progress screen.
  void ShowOverlay(std::string_view text, std::string_view sprite);
  void HideOverlay() { SaveJieMian.Hide(); }

 private:
  Routine SaveSave();

  ui::Screen SaveJieMian{this, "SaveJieMian", ui::Layer::kCover};
  ui::Image SaveImage{&SaveJieMian, "SaveImage"};
  ui::Text SaveText{&SaveJieMian, "SaveText"};
};

}  // namespace oneroom
