#include "core/save/save_screen.h"

#include "core/actions/action_driver.h"
#include "core/feed/feed.h"
#include "core/game_over/game_over.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kSaving = 910;
constexpr int kSaved = 911;
constexpr int kNotSaved = 912;
constexpr int kTryAgain = 913;
constexpr int kAutoSaved = 7213;
constexpr int kNotAutoSaved = 7214;

constexpr float kSavingSeconds = 0.05f;
constexpr float kSavedSeconds = 0.2f;
constexpr float kNotSavedSeconds = 0.1f;

}  // namespace

void SaveController::SaveAll() {
  if (XingDongController::CanStart()) StartRoutine(SaveSave());
}

Routine SaveController::SaveSave() {
  ShowOverlay(GameUi(kSaving), "Icon/save");
  co_await Seconds{kSavingSeconds};
  if (!IsRunOver() && GameData::SaveAll()) {
    ShowOverlay(GameUi(kSaved), "Icon/check");
    co_await Seconds{kSavedSeconds};
  } else {
    ShowOverlay(GameUi(kNotSaved), "Icon/warning");
    PostToFeed(GameUi(kTryAgain));
    co_await Seconds{kNotSavedSeconds};
  }
  HideOverlay();
}

void SaveController::WuXianShiSave() {
  if (!IsRunOver()) PostToFeed(GameUi(GameData::SaveAll() ? kAutoSaved : kNotAutoSaved));
}

void SaveController::ShowOverlay(std::string_view text, std::string_view sprite) {
  SaveText.SetText(text);
  SaveImage.SetSprite(sprite);
  SaveJieMian.Show();
}

}  // namespace oneroom
