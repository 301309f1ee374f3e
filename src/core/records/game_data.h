#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

#include "core/records/activities_data.h"
#include "core/records/apartment_data.h"
#include "core/records/attribute_gains.h"
#include "core/records/enums.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/records/world_data.h"

namespace oneroom {

// The state of the run. Its six records live as long as the process, and every run resets them in place.
struct GameData {
  static PlayerData Player;
  static ChangJingData ChangJing;
  static WorldData World;
  static HuoDongData HuoDong;
  static ShiJianData ShiJian;
  static TongJiData TongJi;
  static GameModes ThisGameMode;

  // A new run is: reset, set the character, pre-roll. A continued one is: reset, set the mode, pre-roll, load.
  static void GameDataChuShiHua();  // the reset; needs the game tables, and leaves the mode alone
  static void TiQianSuiJi();        // the pre-roll: offers, trends, contacts and the like

  // The integers from min to max, both included, shuffled.
  static std::vector<int> getRandoms(int min, int max);

  // Saving, defined in core/save.
  static std::filesystem::path YiDongDuanCunDangWenJianJia();  // the folder of saves, settings and achievements
  static std::filesystem::path SavePath(GameModes mode);
  // There is a run to continue. A damaged save counts, so that the player learns of it on trying.
  static bool HasSave(GameModes mode);
  // After a failure, which is logged, the last save is as it was.
  [[nodiscard]] static bool SaveAll();
  // If the save is absent or refused, nothing is loaded and the file is kept.
  [[nodiscard]] static bool LoadAll();
};

// So many of the candidates, none twice, in the order of GameData::getRandoms.
std::vector<int> DrawSeveral(std::span<const int> candidates, std::size_t count);

}  // namespace oneroom
