/*
 * Saves the run by button or automatically and tells the player how it went. The button starts a
 * routine, if an action could start now, that shows the overlay, saves, shows the outcome for a
 * moment and hides the overlay again. Automatic saving calls GameData directly and posts one line
 * to the feed.
 */
#include "core/save/save_screen.h"

#include "core/actions/action_driver.h"
#include "core/feed/feed.h"
#include "core/game_over/game_over.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"

namespace oneroom {

namespace {

constexpr float kSavingSeconds = 0.05f;
constexpr float kSavedSeconds = 0.2f;
constexpr float kNotSavedSeconds = 0.1f;

}  // namespace

void SaveController::SaveAll() {
  if (XingDongController::CanStart()) StartRoutine(SaveSave());
}

Routine SaveController::SaveSave() {
  ShowOverlay(GameUi(game_ui::kSaving), "Icon/save");
  // GameData::SaveAll does not yield, so this wait gives the overlay time to appear before it.
  co_await Seconds{kSavingSeconds};
  if (!IsRunOver() && GameData::SaveAll()) {
    ShowOverlay(GameUi(game_ui::kSaved), "Icon/check");
    co_await Seconds{kSavedSeconds};
  } else {
    ShowOverlay(GameUi(game_ui::kNotSaved), "Icon/warning");
    PostToFeed(GameUi(game_ui::kNotSavedTryAgain));
    co_await Seconds{kNotSavedSeconds};
  }
  HideOverlay();
}

void SaveController::WuXianShiSave() {
  if (!IsRunOver()) PostToFeed(GameUi(GameData::SaveAll() ? game_ui::kAutoSaved : game_ui::kNotAutoSaved));
}

void SaveController::ShowOverlay(std::string_view text, std::string_view sprite) {
  SaveText.SetText(text);
  SaveImage.SetSprite(sprite);
  SaveJieMian.Show();
}

}  // namespace oneroom
