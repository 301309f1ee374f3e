#include "core/game_over/game_over.h"

#include <array>
#include <string_view>

#include "core/cast.h"
#include "core/records/game_data.h"
#include "core/scene_names.h"
#include "core/tables/localization_data.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr int kTitle = 20220;  // Game_UI
constexpr int kSecondsToEndScene = 5;

struct Cause {
  int text;  // Game_Text
  EndType end;
  std::string_view sprite;
  const char* mood;  // of the portrait
};

// By EndTextType.
constexpr std::array<Cause, 7> kCauses{{
    {301, EndType::PoChan, "Icon/cash", "BuKaiXin"},
    {302, EndType::PoChan, "Icon/rent", "BuKaiXin"},
    {303, EndType::ESi, "Icon/satiety", "Bing"},
    {304, EndType::CuSi, "Icon/stamina", "Bing"},
    {305, EndType::JiuBingBuYi, "Icon/ill", "Bing"},
    {306, EndType::ShiJianDaoLe, "Icon/calendar", ""},
    {307, EndType::YaLiManLe, "Icon/stress", "BuKaiXin"},
}};

}  // namespace

GameToEndController::GameToEndController() : Controller("GameToEndController") { Title.SetText(GameUi(kTitle)); }

void GameToEndController::DaKaiToEnd() {
  if (isGameOver()) return;
  const Cause& cause = kCauses[IndexOf(ThisEndTextType)];
  MiaoShuText.SetText(Fill(GameText(cause.text), {{"*", kSecondsToEndScene}, {"&", GameData::ChangJing.Year() - 1}}));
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
