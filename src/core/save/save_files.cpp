#include <array>

#include "core/records/game_data.h"
#include "core/save/invariants.h"
#include "core/save/saved_run.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/store/store.h"

namespace oneroom {

std::filesystem::path GameData::YiDongDuanCunDangWenJianJia() { return DataFolder() / "Save"; }

std::filesystem::path GameData::SavePath(GameModes mode) {
  constexpr std::array kFileOfMode = {"mode1.sav",      "LongTimeMode.sav", "JiQiRenMode.sav",
                                      "KunNanMode.sav", "TestMode.sav",     "mode2.sav"};
  return YiDongDuanCunDangWenJianJia() / kFileOfMode[IndexOf(mode)];
}

bool GameData::HasSave(GameModes mode) {
  try {
    const auto text = store::ReadFile(SavePath(mode));
    if (!text) return false;
    const store::Value file = store::ParseJson(*text);
    return file.Find("DangQianZhuangTai") != nullptr && file.Find("ThisPlayerEndType") != nullptr &&
           file.Find("ThisPlayerRenWuType") != nullptr;
  } catch (const store::Error&) {
    return true;
  }
}

bool GameData::SaveAll() {
  // A file that could not be continued must not take the place of one that can.
  if (const std::string fault = FirstBrokenInvariant(); !fault.empty()) {
    Log("Cannot save this run: " + fault);
    return false;
  }
  if (!store::Save(SavePath(ThisGameMode), SavedRun::FromGameData())) return false;
  Log("Save");
  return true;
}

bool GameData::LoadAll() {
  SavedRun run = SavedRun::FromGameData();
  if (store::Load(SavePath(ThisGameMode), run) != store::LoadResult::kLoaded) return false;
  run.MoveToGameData();
  return true;
}

}  // namespace oneroom
