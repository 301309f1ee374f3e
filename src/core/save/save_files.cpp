#include <array>
#include <utility>

#include "core/records/game_data.h"
#include "core/save/invariants.h"
#include "core/save/saved_run.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/store/store.h"

namespace oneroom {
namespace {

bool HoldsRun(const store::Value& file) {
  return file.Find("DangQianZhuangTai") != nullptr && file.Find("ThisPlayerEndType") != nullptr &&
         file.Find("ThisPlayerRenWuType") != nullptr;
}

// A file that the menu did not offer to continue is set aside like a damaged one: nobody agreed to replace it.
struct RunToSave : SavedRun {
  void FinishLoading(const store::Value& old_file) {
    if (!HoldsRun(old_file)) throw store::Error("holds no run");
    SavedRun::FinishLoading(old_file);
  }
};

}  // namespace

std::filesystem::path GameData::YiDongDuanCunDangWenJianJia() { return DataFolder() / "Save"; }

std::filesystem::path GameData::SavePath(GameModes mode) {
  constexpr std::array kFileOfMode = {"mode1.sav",      "LongTimeMode.sav", "JiQiRenMode.sav",
                                      "KunNanMode.sav", "TestMode.sav",     "mode2.sav"};
  return YiDongDuanCunDangWenJianJia() / kFileOfMode[IndexOf(mode)];
}

bool GameData::HasSave(GameModes mode) {
  try {
    const auto text = store::ReadFile(SavePath(mode));
    return text && HoldsRun(store::ParseJson(*text));
  } catch (const store::Error&) {
    return true;
  }
}

bool GameData::SaveAll() {
  // A file that could not be continued must not take the place of one that can. A figure that has merely outgrown its
  // field must not keep the player from saving.
  RunToSave run{SavedRun::FromGameData()};
  store::ClampToRanges(run);
  try {
    CheckReferences(run);
  } catch (const store::Error& error) {
    Log(std::string("Cannot save this run: ") + error.what());
    return false;
  }
  if (!store::Save(SavePath(ThisGameMode), std::move(run))) return false;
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
