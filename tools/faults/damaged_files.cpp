/*
 * Swaps damaged files for sound ones and watches what the game makes of them. TryFile picks the
 * kind of file by its number: a run, the settings or the achievements. DamagedFile writes the
 * damaged bytes and remembers them, so that a refused file can be compared before and after the
 * next save; an accepted file is played at random instead. Each try returns a phrase, and
 * CheckDamagedFiles counts the tries under it.
 */
#include <array>
#include <functional>

#include "core/achievements/achievements.h"
#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/scene_names.h"
#include "core/settings/settings_data.h"
#include "faults/checks.h"
#include "faults/damage.h"
#include "frontend/new_run.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "playtest/monkey.h"

namespace oneroom::faults {
namespace {

namespace fs = std::filesystem;

// Looked up with IndexOf(mode), so the order has to follow that index.
constexpr std::array kCardOfMode = {"PuTong", "LongTime", "JiQiRen", "KunNan", "Test", "FuJia"};
constexpr int kInputsAfterLoading = 40;
constexpr int kInputsAfterHeapedDamage = 1000;
constexpr int kHeapedDamages = 60;

void PlayAtRandom(playtest::Driver& game, int inputs) {
  playtest::Monkey monkey(game);
  for (int input = 0; input < inputs; ++input) monkey.Step();
  monkey.ReturnToRoom();
}

// For whoever has to find out what went wrong.
void KeepAsEvidence(std::string_view file) { Overwrite(DataFolder() / "last-damaged-file", file); }

// A damaged file in place of a sound one.
class DamagedFile {
 public:
  // Reads through path_, since the parameter has been moved from. This relies on path_ being
  // declared before bytes_.
  DamagedFile(fs::path path, Trial& trial) : path_(std::move(path)), bytes_(Damaged(Contents(path_), trial)) {
    // Written before the game sees the file, so the evidence is there even if loading it brings
    // the process down.
    KeepAsEvidence(bytes_);
    Overwrite(path_, bytes_);
  }

  // A file that was not loaded stays as it is until the next save, which sets it aside.
  void ExpectSetAsideBy(const std::function<void()>& save) const {
    const fs::path aside = path_.string() + ".damaged";
    Require(Contents(path_) == bytes_, "a file that was not loaded has changed");
    // A copy set aside in an earlier try could otherwise pass for this one.
    fs::remove(aside);
    save();
    Require(fs::exists(aside) && Contents(aside) == bytes_, "a file that was not loaded has been overwritten");
  }

 private:
  fs::path path_;
  std::string bytes_;
};

void PlayOn(Trial& trial, GameModes mode, int inputs) {
  playtest::Driver& game = trial.game();
  game.WaitForScene(kGameScene);
  // A damaged run may load and yet be over, or the monkey may end it or leave it. Only a run that
  // is still going in its own mode can be saved and loaded back.
  const auto is_live = [&] { return InGameScene() && !IsRunOver() && GameData::ThisGameMode == mode; };
  // A whole day passes first, so the turn of the day works on the damaged values before the monkey
  // does.
  if (is_live()) game.AddMinutes(kMinutesPerDay);
  PlayAtRandom(game, inputs);
  if (!is_live()) return;
  game.Save();
  Require(GameData::LoadAll(), "the run was saved, but does not load again");
}

std::string TryRun(Trial& trial) {
  playtest::Driver& game = trial.game();
  const GameModes mode = trial.PlaceLateSave();
  const DamagedFile file(GameData::SavePath(mode), trial);
  // Loads the scene anew, with the damaged file already in place, so that its cards are set up
  // from that file.
  LoadScene(kModesScene);
  game.WaitForScene(kModesScene);
  const std::string card = kCardOfMode[IndexOf(mode)];
  // Some cards are on the second page.
  if (!game.InSight(card)) game.Tap("HuanYeToggle2");
  const bool offered = game.InSight(card + "/JiXuButton");
  if (offered) game.Tap(card + "/JiXuButton");
  // Another scene means that the run was accepted. Still being here means that it was refused
  // after the tap, or never offered.
  if (ActiveSceneName() != kModesScene) {
    PlayOn(trial, mode, kInputsAfterLoading);
    return "runs that played on";
  }
  if (offered) game.Expect("TiShiText", "存档");
  // The new run has the same mode and so saves to the same path, where the refused file lies.
  file.ExpectSetAsideBy([&] {
    StartNewRun(mode, CharactersOf(mode).front());
    game.Save();
  });
  return offered ? "runs refused with a notice" : "runs set aside";
}

// A few inputs seldom meet the one value that is wrong. So this heaps up damage that the game accepts, and plays long.
std::string TryHeapedDamage(Trial& trial) {
  const GameModes mode = trial.PlaceLateSave();
  const fs::path path = GameData::SavePath(mode);
  trial.game().ContinueRun(mode);
  // LoadAll replaces the records again and again below, and no scene should be standing on them
  // meanwhile.
  UnloadScene();
  for (int damage = 0; damage < kHeapedDamages; ++damage) {
    const std::string before = Contents(path);
    Overwrite(path, Damaged(before, trial));
    // Refused damage is taken back, accepted damage stays, so each round builds on the last file
    // that loaded.
    if (!GameData::LoadAll()) Overwrite(path, before);
  }
  KeepAsEvidence(Contents(path));
  // Loading the records is not yet continuing the run. If that fails, the try starts over with
  // another late save.
  if (!ContinueSavedRun(mode)) return TryHeapedDamage(trial);
  PlayOn(trial, mode, kInputsAfterHeapedDamage);
  return "runs damaged many times over that played on";
}

// Whether the game, started again, says that it cannot read a file.
bool RefusedAtStart(Trial& trial) {
  // The log sink stays in place after this returns, so the flag it writes to has to outlive the
  // call. For the same reason it is reset each time.
  static bool refused;
  refused = false;
  SetLogSink([](std::string_view line) { refused |= line.starts_with("Cannot read"); });
  trial.Restart();
  return refused;
}

// The settings and the achievements are read at start-up.
std::string TryLastingFile(Trial& trial, const std::string& what, const fs::path& path,
                           const std::function<void()>& save) {
  // Makes sure that there is a file to damage, and a sound copy to put back at the end for the
  // next try.
  save();
  const std::string sound = Contents(path);
  const DamagedFile file(path, trial);
  const bool refused = RefusedAtStart(trial);
  if (refused) {
    file.ExpectSetAsideBy(save);
  } else {
    PlayAtRandom(trial.game(), kInputsAfterLoading);
  }
  Overwrite(path, sound);
  return what + (refused ? " set aside" : " that played on");
}

void EarnAchievements() {
  ChengJiuManager& achievements = ChengJiuManager::GetInstance();
  for (const RenWuType character : kMainCharacters) {
    achievements.JieSuoChengJiu(RandomElement(ChengJiuManager::ChengJiuList(character)), character);
  }
  achievements.SaveChengJiu();
}

// Returns what became of the file.
std::string TryFile(Trial& trial, int number) {
  const fs::path settings = GameData::YiDongDuanCunDangWenJianJia() / "options.sav";
  // Of every 50 numbers, 5 go to the settings, 5 to the achievements, 1 to heaped damage and 39 to
  // a run damaged once.
  if (number % 10 == 0) return TryLastingFile(trial, "settings", settings, SettingsData::SaveOptions);
  if (number % 10 == 1) return TryLastingFile(trial, "achievements", ChengJiuManager::SavePath(), EarnAchievements);
  return number % 50 == 2 ? TryHeapedDamage(trial) : TryRun(trial);
}

}  // namespace

void CheckDamagedFiles(Trial& trial, int files) {
  for (int number = 0; number < files; ++number) {
    ++trial.figures[TryFile(trial, number)];
    ++trial.figures["files"];
  }
}

}  // namespace oneroom::faults
