/*
 * Turns the cause of a run's end into the closing screen and, five seconds later, the end scene.
 * ThisEndTextType picks the row of kCauses that supplies the message, portrait mood, picture and
 * the end type stored for the player. EndRun writes the cause and triggers at once, while a change
 * of cash relies on a cause written beforehand.
 */
#include "core/game_over/game_over.h"

#include <array>
#include <string_view>

#include "core/cast.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/scene_names.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace oneroom {

namespace {

constexpr int kSecondsToEndScene = 5;

// The enum value serves as the index, so a new cause needs its row at that same position.
struct Cause {
  int text;  // Game_Text
  EndType end;
  std::string_view sprite;
  const char* mood;  // of the portrait
};

// By EndTextType.
constexpr std::array<Cause, 7> kCauses{{
    {game_text::kRuinedByPenalty, EndType::PoChan, "Icon/cash", "BuKaiXin"},
    {game_text::kRuinedByBills, EndType::PoChan, "Icon/rent", "BuKaiXin"},
    {game_text::kStarved, EndType::ESi, "Icon/satiety", "Bing"},
    {game_text::kCollapsed, EndType::CuSi, "Icon/stamina", "Bing"},
    {game_text::kIllTooLong, EndType::JiuBingBuYi, "Icon/ill", "Bing"},
    {game_text::kTimeIsUp, EndType::ShiJianDaoLe, "Icon/calendar", ""},
    {game_text::kCrushedByStress, EndType::YaLiManLe, "Icon/stress", "BuKaiXin"},
}};

}  // namespace

GameToEndController::GameToEndController() : Controller("GameToEndController") {
  Title.SetText(GameUi(game_ui::kGameOverTitle));
}

void GameToEndController::DaKaiToEnd() {
  // Showing the screen below is what makes this true, so a second cause can neither replace the
  // first nor schedule another scene load.
  if (isGameOver()) return;
  const Cause& cause = kCauses[IndexOf(ThisEndTextType)];
  MiaoShuText.SetText(Fill(GameText(cause.text), {{"*", kSecondsToEndScene}, {"&", GameData::ChangJing.Year() - 1}}));
  // The mood is appended to the portrait's base name; an empty mood leaves that name as it is.
  Portrait.SetSprite(PortraitOf(GameData::Player.ThisPlayerRenWuType) + cause.mood);
  CauseImage.SetSprite(cause.sprite);
  GameData::Player.ThisPlayerEndType = cause.end;
  GameOverJieMian.Show();
  After(kSecondsToEndScene, [] { LoadScene(kEndScene); });
}

void EndRun(EndTextType cause) {
  GameToEndController* trigger = GameToEndController::Find();
  if (trigger == nullptr) return;
  trigger->ThisEndTextType = cause;
  trigger->DaKaiToEnd();
}

}  // namespace oneroom
