#include "core/apartment/dock.h"

#include <utility>

#include "core/apartment/furniture.h"
#include "core/records/game_data.h"
#include "core/save/save_screen.h"
#include "core/tables/localization_data.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kWriting = 20020;
constexpr int kPainting = 20021;
constexpr int kMusic = 20022;
constexpr int kProgramming = 20023;
constexpr int kActivities = 20024;
constexpr int kMessages = 20025;
constexpr int kTimeJump = 20026;
constexpr int kRewards = 20027;
constexpr int kStatistics = 20028;
constexpr int kHelp = 20029;
constexpr int kSave = 20030;
constexpr int kSettings = 20031;

}  // namespace

DockController::DockController() : Controller("DockController") {
  const GameModes mode = GameData::ThisGameMode;
  Add("XieZuoButton", kWriting, Opens("XieZuoJieMian"));
  Add("HuiHuaButton", kPainting, Opens("HuiHuaJieMian"));
  Add("YinYueButton", kMusic, Opens("YinYueJieMian"));
  Add("BianChengButton", kProgramming, Opens("BianChengJieMian"));
  Add("HuoDongButton", kActivities, Opens("HuoDongJieMian"));
  Add("XinXiButton", kMessages, Opens("ShiJianJieMian")).SetShown(mode == GameModes::PuTong);
  Add("ShiKongTiaoYueButton", kTimeJump, Opens("ShiKongTiaoYueJieMian")).SetShown(mode != GameModes::JiQiRen);
  Add("JiangLiButton", kRewards, Opens("JiangLiJieMian"));
  Add("TongJiButton", kStatistics, Opens("TongJiJieMian"));
  Add("ShuoMingButton", kHelp, Opens("ShuoMingJieMian"));
  Add("SaveButton", kSave, [] {
    JiaJuPfbController::GetInstance().GuanBiAllUI();
    SaveController::GetInstance().SaveAll();
  });
  Add("SheZhiButton", kSettings, Opens("SheZhiJieMian"));
  ShiJianButtonNew.SetShown(false);
}

ui::Button& DockController::Add(std::string name, int label, ui::Handler on_click) {
  return buttons_.emplace_back(this, std::move(name), GameUi(label), std::move(on_click));
}

}  // namespace oneroom
