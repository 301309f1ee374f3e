/*
 * Builds the dock's buttons in its constructor, in the order of the calls to Add. Each opens the
 * screen it names, except the save button, which closes the furniture's UI and then saves.
 */
#include "core/apartment/dock.h"

#include <utility>

#include "core/apartment/furniture.h"
#include "core/records/game_data.h"
#include "core/save/save_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"

namespace oneroom {

DockController::DockController() : Controller("DockController") {
  // The mode is read once, so which buttons show is settled when the dock is built. Hidden buttons
  // are still created.
  const GameModes mode = GameData::ThisGameMode;
  Add("XieZuoButton", game_ui::kDockWriting, Opens("XieZuoJieMian"));
  Add("HuiHuaButton", game_ui::kDockPainting, Opens("HuiHuaJieMian"));
  Add("YinYueButton", game_ui::kDockMusic, Opens("YinYueJieMian"));
  Add("BianChengButton", game_ui::kDockProgramming, Opens("BianChengJieMian"));
  Add("HuoDongButton", game_ui::kDockActivities, Opens("HuoDongJieMian"));
  Add("XinXiButton", game_ui::kDockMessages, Opens("ShiJianJieMian")).SetShown(mode == GameModes::PuTong);
  Add("ShiKongTiaoYueButton", game_ui::kDockTimeJump, Opens("ShiKongTiaoYueJieMian"))
      .SetShown(mode != GameModes::JiQiRen);
  Add("JiangLiButton", game_ui::kDockRewards, Opens("JiangLiJieMian"));
  Add("TongJiButton", game_ui::kDockStatistics, Opens("TongJiJieMian"));
  Add("ShuoMingButton", game_ui::kDockHelp, Opens("ShuoMingJieMian"));
  Add("SaveButton", game_ui::kDockSave, [] {
    JiaJuPfbController::GetInstance().GuanBiAllUI();
    SaveController::GetInstance().SaveAll();
  });
  Add("SheZhiButton", game_ui::kDockSettings, Opens("SheZhiJieMian"));
  ShiJianButtonNew.SetShown(false);
}

ui::Button& DockController::Add(std::string name, int label, ui::Handler on_click) {
  // A deque leaves its elements in place when it grows at the end, so the returned reference stays
  // good after later calls; a vector might move the buttons.
  return buttons_.emplace_back(this, std::move(name), GameUi(label), std::move(on_click));
}

}  // namespace oneroom
