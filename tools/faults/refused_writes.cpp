/*
 * Makes the save folder refuse writes in two ways, and checks that the player is told and that no
 * file changes. FullFolder and UnwritableFolder set up the trouble when they are built and undo it
 * when they go out of scope. In between, SaveInEveryWay tries the button, the automatic save, the
 * settings and the achievements, and compares the folder before and after.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "core/achievements/achievements.h"
#include "core/records/game_data.h"
#include "core/records/world_data.h"
#include "core/save/save_screen.h"
#include "core/settings/settings_data.h"
#include "faults/checks.h"

namespace oneroom::faults {
namespace {

namespace fs = std::filesystem;

constexpr int kRoomLeft = 100;  // bytes: less than any of the files

// While it lives, a write fails part of the way through a file, as on a full disk.
class FullFolder {
 public:
  explicit FullFolder(int room) {
    // By default the signal would end the process. Ignored, it leaves the write to fail with an
    // error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft one
    // again without special rights.
    const rlimit limit{static_cast<rlim_t>(room), before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullFolder() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

// While it lives, the folder may not be written to. Root has to give up its right to write anywhere.
class UnwritableFolder {
 public:
  UnwritableFolder() {
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    syscall(SYS_capget, &header_, before_.data());
    auto reduced = before_;
    // This capability lets root pass over the permissions of files. It is cleared only in the
    // effective set and stays permitted, so the destructor can take it back.
    reduced[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header_, reduced.data());
  }
  ~UnwritableFolder() {
    syscall(SYS_capset, &header_, before_.data());
    // The form with an error code does not throw, which a destructor must not do.
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add, ignored);
  }

 private:
  fs::path folder_ = GameData::YiDongDuanCunDangWenJianJia();
  // The 0 stands for the calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

std::map<fs::path, std::string> AllFiles() {
  std::map<fs::path, std::string> files;
  for (const fs::directory_entry& file : fs::directory_iterator(GameData::YiDongDuanCunDangWenJianJia())) {
    // Takes in every file of the folder, so a half-written file left beside the saves counts as a
    // change too.
    files[file] = Contents(file);
  }
  return files;
}

void ExpectNewestInFeed(playtest::Driver& game, std::string_view text) {
  game.WaitForAction();
  const auto& feed = GameData::World.XiaoXiStringList;
  Require(!feed.empty() && feed.back().find(text) != std::string::npos, "the feed does not say " + std::string(text));
}

void SaveInEveryWay(playtest::Driver& game) {
  const auto files = AllFiles();
  // Moves the run past its saved state, so a save that went through after all would show in the
  // file.
  game.AddMinutes(1);

  game.Tap("SaveButton");
  game.Expect("SaveText", "存档失败");
  ExpectNewestInFeed(game, "存档失败，请再试一次");
  SaveController::GetInstance().WuXianShiSave();
  ExpectNewestInFeed(game, "自动存档失败");

  game.Tap("SheZhiButton");
  game.Tap("TiaoGuoDongHuaToggle");
  game.Expect("SaveTipsText", "没能存下来");
  game.RightClick();

  ChengJiuManager::GetInstance().SaveChengJiu();
  Require(AllFiles() == files, "a failed save changed the folder");
}

}  // namespace

void CheckRefusedWrites(Trial& trial, int rounds) {
  playtest::Driver& game = trial.game();
  // The files have to exist before the first round, so that there is something old to keep.
  ChengJiuManager::GetInstance().SaveChengJiu();
  Require(SettingsData::SaveOptions(), "the settings could not be saved");
  for (int round = 0; round < rounds; ++round) {
    const GameModes mode = trial.PlaceLateSave();
    game.ContinueRun(mode);
    {
      const FullFolder full(trial.Draw(kRoomLeft));
      SaveInEveryWay(game);
      ++trial.figures["full folders"];
    }
    game.ContinueRun(mode);
    {
      const UnwritableFolder unwritable;
      SaveInEveryWay(game);
      ++trial.figures["unwritable folders"];
    }
    // With both obstacles gone, an ordinary save has to work again, with nothing left behind in
    // its way.
    game.Tap("SaveButton");
    game.Expect("SaveText", "存档成功");
    game.ContinueRun(mode);
  }
}

}  // namespace oneroom::faults
