#pragma once

#include "core/about.h"
#include "core/loading/loading_screen.h"

namespace oneroom {

// The start-up screen: it reads the settings, tables, pictures and achievements, and opens the main menu.
class LoadingManager : public LoadingScreen {
 public:
  LoadingManager();

  void Start() override;

 private:
  void KuoRongText();  // warms the font up
  Routine LoadRes();
  Routine BaiFenShu();  // walks the bar up to the work done

  ui::Text Title{this, "Title", kGameTitle};
  ui::Text LinShiText{this, "LinShiText"};  // laid out, but never seen
  int JinDu = 0;                            // units of work done
  int units_shown_ = 0;
};

}  // namespace oneroom
