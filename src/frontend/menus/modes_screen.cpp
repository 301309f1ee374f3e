#include "frontend/menus/modes_screen.h"

#include <array>
#include <optional>

#include "core/achievements/achievements.h"
#include "core/cast.h"
#include "core/music/music_player.h"
#include "core/records/game_data.h"
#include "core/scene_names.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/wording.h"
#include "frontend/menus/modes_prompt.h"
#include "frontend/new_run.h"
#include "platform/scene.h"

namespace oneroom {
namespace {

// Rows of Mode_UI.
constexpr int kTitle = 100;
constexpr int kNewGame = 101;
constexpr int kContinue = 102;
constexpr int kFirstPage = 103;
constexpr int kSecondPage = 104;
constexpr int kOverwriteSave = 1001;
constexpr int kSaveRefused = 1002;
constexpr int kBestRecords = 9999;

constexpr std::size_t kModesPerPage = 3;

void JiXuGame(GameModes mode) {
  SettingController::PlayButtonSound();
  if (ContinueSavedRun(mode)) return;
  ModesTiShiController::GetInstance().DaKaiTiShiJieMian(ModeUi(kSaveRefused), TiShiType::ChunWenZi, mode);
}

void AskForNewGame(GameModes mode, bool has_save) {
  if (has_save) {
    ModesTiShiController::GetInstance().DaKaiTiShiJieMian(ModeUi(kOverwriteSave), TiShiType::XueQueRen, mode);
    return;
  }
  SettingController::PlayButtonSound();
  ModesManager::NewGame(mode);
}

std::array<RenWuType, 3> RecordHolders(GameModes mode) {
  if (mode == GameModes::FuJia) return {RenWuType::MeiQian, RenWuType::ShiYi, RenWuType::WuCai};
  return kMainCharacters;
}

}  // namespace

struct ModesManager::Mode {
  GameModes mode;
  const char* id;
  const char* icon;
  int name;  // this and the next two are rows of Mode_UI
  int description;
  std::optional<int> records_title;
};

class ModesManager::ModeCard : public ui::Row {
 public:
  ModeCard(const Mode& mode, ui::Handler show_records)
      : Row(mode.id),
        Image(this, "Image", mode.icon),
        ModeText(this, "ModeText", ModeUi(mode.name)),
        MiaoShuText(this, "MiaoShuText", ModeUi(mode.description)),
        NewGameButton(this, "NewGameButton", ModeUi(kNewGame),
                      [this, mode] { AskForNewGame(mode.mode, JiXuButton.shown()); }),
        JiXuButton(this, "JiXuButton", ModeUi(kContinue), [mode] { JiXuGame(mode.mode); }),
        ZuiHaoJiLuButton(this, "ZuiHaoJiLuButton", ModeUi(kBestRecords), std::move(show_records)) {
    JiXuButton.SetShown(GameData::HasSave(mode.mode));
    ZuiHaoJiLuButton.SetShown(mode.records_title.has_value());
  }

 private:
  ui::Image Image;
  ui::Text ModeText;
  ui::Text MiaoShuText;
  ui::Button NewGameButton;
  ui::Button JiXuButton;
  ui::Button ZuiHaoJiLuButton;
};

class ModesManager::RecordRow : public ui::Row {
 public:
  RecordRow(RenWuType character, float income)
      : Image(this, "Image", PortraitOf(character)),
        BestJiLuText(this, "BestJiLuText", NameOf(character) + GameUi(label::kColon) + AmountText(income)) {}

 private:
  ui::Image Image;
  ui::Text BestJiLuText;
};

ModesManager::ModesManager()
    : Controller("ModesManager"),
      GuanBiButton(this, "GuanBiButton",
                   [] {
                     SettingController::PlayButtonSound();
                     LoadScene(kMainMenuScene);
                   }),
      HuanYeToggle(SettingController::PlayButtonSound),
      HuanYeToggle1(this, HuanYeToggle, "HuanYeToggle1", ModeUi(kFirstPage), FirstPage),
      HuanYeToggle2(this, HuanYeToggle, "HuanYeToggle2", ModeUi(kSecondPage), SecondPage) {
  static constexpr std::array<Mode, 6> kModes{{
      {GameModes::PuTong, "PuTong", "Icon/home", 1, 10, {}},
      {GameModes::LongTime, "LongTime", "Icon/calendar", 2, 20, 201},
      {GameModes::JiQiRen, "JiQiRen", "Icon/robot", 3, 30, 301},
      {GameModes::KunNan, "KunNan", "Icon/mountain", 4, 40, 401},
      {GameModes::Test, "Test", "Icon/flask", 5, 50, {}},
      {GameModes::FuJia, "FuJia", "Icon/gift", 6, 60, 601},
  }};
  for (const Mode& mode : kModes) {
    auto& page = FirstPage.size() < kModesPerPage ? FirstPage : SecondPage;
    page.Add(mode, [this, mode] { ShowBestRecords(mode); });
  }
  Title.SetText(ModeUi(kTitle));
}

void ModesManager::Start() { BGMManager::GetInstance().ChangeBGM(); }

void ModesManager::NewGame(GameModes mode) {
  GameData::ThisGameMode = mode;
  LoadScene(kCharacterSelectionScene);
}

void ModesManager::ShowBestRecords(const Mode& mode) {
  JiLuJieMian.Title.SetText(ModeUi(mode.records_title.value()));
  BestJiLuTextZu.Clear();
  for (const RenWuType character : RecordHolders(mode.mode)) {
    BestJiLuTextZu.Add(character, ChengJiuManager::GetInstance().BestShouRu(mode.mode, character));
  }
  JiLuJieMian.OpenWithClick();
}

}  // namespace oneroom
