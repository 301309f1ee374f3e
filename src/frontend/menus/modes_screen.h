#pragma once

#include "core/panels/panel.h"
#include "core/panels/tabs.h"
#include "core/records/enums.h"
#include "platform/controller.h"
#include "platform/ui/list.h"

namespace oneroom {

// The six modes on two pages, each with its new game, its saved run and its best records.
class ModesManager : public Controller<ModesManager> {
 public:
  ModesManager();

  void Start() override;
  // Goes on to the choice of a character. The mode's save stays until the new run is saved over it.
  static void NewGame(GameModes mode);

 private:
  struct Mode;
  class ModeCard;
  class RecordRow;

  void ShowBestRecords(const Mode& mode);

  ui::Text Title{this, "Title"};
  ui::Button GuanBiButton;
  ui::Button SheZhiButton{this, "SheZhiButton", [] { OpenPanel("SheZhiJieMian"); }};
  ui::List<ModeCard> FirstPage{this, "FirstPage"};
  ui::List<ModeCard> SecondPage{this, "SecondPage"};
  TabBar HuanYeToggle;  // turns the page
  Tab HuanYeToggle1;
  Tab HuanYeToggle2;

  Panel JiLuJieMian{this, "JiLuJieMian", ""};
  ui::List<RecordRow> BestJiLuTextZu{&JiLuJieMian, "BestJiLuTextZu"};
};

}  // namespace oneroom
