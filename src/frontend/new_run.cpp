/*
 * Holds the starting values of the characters and prepares the shared GameData records for a new
 * or a saved run. Both ways initialize the records, set the mode, call TiQianSuiJi and end by
 * asking for the loading scene. They differ in where the values come from: the table here or the
 * save.
 */
#include "frontend/new_run.h"

#include <algorithm>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/scene_names.h"
#include "platform/scene.h"

namespace oneroom {
namespace {

using Talent = StartingValues::Talent;

// By RenWuType.
constexpr std::array<StartingValues, 6> kStartingValues{{
    {30000, Talent{Attribute::MeiShu, 500, 1000}},     // ZhaiNan
    {30000, Talent{Attribute::BianCheng, 500, 1500}},  // ShenLv
    {30000, Talent{Attribute::YinYue, 1500, 500}},     // BaiJvYi
    {6000, {}},                                        // MeiQian
    {20000, {}},                                       // WuCai
    {20000, {}},                                       // ShiYi
}};
// Replaces the 30000 of the table for ShenLv in the mode PuTong only.
constexpr int kShenLvStoryCash = 50000;
constexpr int kTestModeCash = 200000;

}  // namespace

std::array<RenWuType, 3> CharactersOf(GameModes mode) {
  if (mode == GameModes::FuJia) return {RenWuType::MeiQian, RenWuType::WuCai, RenWuType::ShiYi};
  return {RenWuType::ZhaiNan, RenWuType::BaiJvYi, RenWuType::ShenLv};
}

bool PlaysIn(RenWuType character, GameModes mode) { return std::ranges::count(CharactersOf(mode), character) > 0; }

// Starts from a copy of the table and changes only the cash, so talents are the same in each mode.
// ShenLv gets 50000 in PuTong, 200000 in Test and 30000 elsewhere; MeiQian's 6000 also becomes
// 200000 in Test.
StartingValues StartingValuesOf(RenWuType character, GameModes mode) {
  StartingValues values = kStartingValues[IndexOf(character)];
  if (character == RenWuType::ShenLv && mode == GameModes::PuTong) values.cash = kShenLvStoryCash;
  if (mode == GameModes::Test) values.cash = kTestModeCash;
  return values;
}

void StartNewRun(GameModes mode, RenWuType character) {
  GameData::ThisGameMode = mode;
  // Comes before the writes below, so that initializing the records cannot undo the character's
  // values.
  GameData::GameDataChuShiHua();
  const auto [cash, talent] = StartingValuesOf(character, mode);
  GameData::Player.ThisPlayerRenWuType = character;
  GameData::ChangJing.money = static_cast<float>(cash);
  // MeiQian, WuCai and ShiYi have no talent, and their bonuses stay as initialized.
  if (talent) {
    GameData::Player.Bonus(talent->attribute) = static_cast<float>(talent->points);
    GameData::Player.Bonus(Attribute::ChuangYi) = static_cast<float>(talent->creativity);
  }
  GameData::TiQianSuiJi();
  LoadScene(kGameLoadingScene);
}

// LoadAll takes no mode, so ThisGameMode must be set before it. When it fails, no scene is asked
// for, but the records have already been initialized and the mode changed.
bool ContinueSavedRun(GameModes mode) {
  GameData::GameDataChuShiHua();
  GameData::ThisGameMode = mode;
  GameData::TiQianSuiJi();
  if (!GameData::LoadAll()) return false;
  LoadScene(kGameLoadingScene);
  return true;
}

}  // namespace oneroom
