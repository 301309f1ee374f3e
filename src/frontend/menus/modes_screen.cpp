/*
 * Builds a card for each mode, spread over two pages, and leads from there to a new game, a saved
 * run or the best records. A new game goes to the choice of a character, by way of the dialog in
 * ModesTiShiController if a save exists. Continuing loads the save through ContinueSavedRun and
 * stays on this screen if that fails. The records panel is shared by the modes and filled again at
 * each opening.
 */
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
#include "core/tables/text_rows/game_ui.h"
#include "core/tables/text_rows/mode_ui.h"
#include "core/wording.h"
#include "frontend/menus/modes_prompt.h"
#include "frontend/new_run.h"
#include "platform/scene.h"

namespace oneroom {

namespace {

constexpr std::size_t kModesPerPage = 3;

// On success ContinueSavedRun has already asked for the next scene, so nothing is left to do. On
// failure the dialog opens with text only, and the mode passed along is not remembered.
void JiXuGame(GameModes mode) {
  SettingController::PlayButtonSound();
  if (ContinueSavedRun(mode)) return;
  ModesTiShiController::GetInstance().DaKaiTiShiJieMian(ModeUi(mode_ui::kSaveRefused), TiShiType::ChunWenZi, mode);
}

// With a save, nothing begins until the dialog is confirmed, and its handler then plays the sound
// and calls NewGame. Without one, both happen here at once.
void AskForNewGame(GameModes mode, bool has_save) {
  if (has_save) {
    ModesTiShiController::GetInstance().DaKaiTiShiJieMian(ModeUi(mode_ui::kOverwriteSave), TiShiType::XueQueRen, mode);
    return;
  }
  SettingController::PlayButtonSound();
  ModesManager::NewGame(mode);
}

// For FuJia these are the characters of CharactersOf in another order: ShiYi stands before WuCai
// here. The two lists must name the same three, or a playable character would have no row.
std::array<RenWuType, 3> RecordHolders(GameModes mode) {
  if (mode == GameModes::FuJia) return {RenWuType::MeiQian, RenWuType::ShiYi, RenWuType::WuCai};
  return kMainCharacters;
}

}  // namespace

// One entry of the table in the constructor. An empty records_title marks a mode without best
// records, such as PuTong or Test.
struct ModesManager::Mode {
  GameModes mode;
  const char* id;
  const char* icon;
  int name;  // this and the next two are rows of Mode_UI
  int description;
  std::optional<int> records_title;
};

// A card shows one mode and carries its buttons. Whether JiXuButton is shown also serves as the
// answer to whether a save exists: the new game button reads it at the click, to decide if it must
// ask first.
class ModesManager::ModeCard : public ui::Row {
 public:
  ModeCard(const Mode& mode, ui::Handler show_records)
      : Row(mode.id),
        Image(this, "Image", mode.icon),
        ModeText(this, "ModeText", ModeUi(mode.name)),
        MiaoShuText(this, "MiaoShuText", ModeUi(mode.description)),
        NewGameButton(this, "NewGameButton", ModeUi(mode_ui::kNewGame),
                      [this, mode] { AskForNewGame(mode.mode, JiXuButton.shown()); }),
        JiXuButton(this, "JiXuButton", ModeUi(mode_ui::kContinue), [mode] { JiXuGame(mode.mode); }),
        ZuiHaoJiLuButton(this, "ZuiHaoJiLuButton", ModeUi(mode_ui::kBestRecords), std::move(show_records)) {
    // The save is looked for once, when the card is built. Hiding this button for another reason
    // would also drop the question before a new game.
    JiXuButton.SetShown(GameData::HasSave(mode.mode));
    // Without a title the button stays hidden, which keeps ShowBestRecords from being called for
    // such a mode.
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
        BestJiLuText(this, "BestJiLuText", NameOf(character) + GameUi(game_ui::kColon) + AmountText(income)) {}

 private:
  ui::Image Image;
  ui::Text BestJiLuText;
};

// The two lists are declared before the tabs in the header, so they exist when the tabs are given
// them.
ModesManager::ModesManager()
    : Controller("ModesManager"),
      GuanBiButton(this, "GuanBiButton",
                   [] {
                     SettingController::PlayButtonSound();
                     LoadScene(kMainMenuScene);
                   }),
      HuanYeToggle(SettingController::PlayButtonSound),
      HuanYeToggle1(this, HuanYeToggle, "HuanYeToggle1", ModeUi(mode_ui::kFirstPage), FirstPage),
      HuanYeToggle2(this, HuanYeToggle, "HuanYeToggle2", ModeUi(mode_ui::kSecondPage), SecondPage) {
  // The order of the entries is the order of the cards on the pages.
  static constexpr std::array<Mode, 6> kModes{{
      {GameModes::PuTong, "PuTong", "Icon/home", mode_ui::kPuTongName, mode_ui::kPuTongDescription, {}},
      {GameModes::LongTime, "LongTime", "Icon/calendar", mode_ui::kLongTimeName, mode_ui::kLongTimeDescription,
       mode_ui::kLongTimeRecords},
      {GameModes::JiQiRen, "JiQiRen", "Icon/robot", mode_ui::kJiQiRenName, mode_ui::kJiQiRenDescription,
       mode_ui::kJiQiRenRecords},
      {GameModes::KunNan, "KunNan", "Icon/mountain", mode_ui::kKunNanName, mode_ui::kKunNanDescription,
       mode_ui::kKunNanRecords},
      {GameModes::Test, "Test", "Icon/flask", mode_ui::kTestName, mode_ui::kTestDescription, {}},
      {GameModes::FuJia, "FuJia", "Icon/gift", mode_ui::kFuJiaName, mode_ui::kFuJiaDescription, mode_ui::kFuJiaRecords},
  }};
  for (const Mode& mode : kModes) {
    // The first three entries go to the first page and the others to the second, so KunNan, the
    // fourth, opens the second page.
    auto& page = FirstPage.size() < kModesPerPage ? FirstPage : SecondPage;
    // The handler keeps its own copy of the entry, so it does not depend on the loop variable,
    // which is gone by the time of a click.
    page.Add(mode, [this, mode] { ShowBestRecords(mode); });
  }
  Title.SetText(ModeUi(mode_ui::kModesTitle));
}

void ModesManager::Start() { BGMManager::GetInstance().ChangeBGM(); }

// The mode has to be stored before the scene is asked for, since the character screen reads it
// while it is being built.
void ModesManager::NewGame(GameModes mode) {
  GameData::ThisGameMode = mode;
  LoadScene(kCharacterSelectionScene);
}

// Needs a mode with a records_title: value() throws std::bad_optional_access on an empty one.
void ModesManager::ShowBestRecords(const Mode& mode) {
  JiLuJieMian.Title.SetText(ModeUi(mode.records_title.value()));
  // The list still holds the rows of the mode opened before, and without this the new ones would
  // be added after them.
  BestJiLuTextZu.Clear();
  for (const RenWuType character : RecordHolders(mode.mode)) {
    BestJiLuTextZu.Add(character, ChengJiuManager::GetInstance().BestShouRu(mode.mode, character));
  }
  JiLuJieMian.OpenWithClick();
}

}  // namespace oneroom
