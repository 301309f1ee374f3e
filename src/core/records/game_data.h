#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

#include "core/records/enums.h"

namespace oneroom {

class PlayerData;
class ChangJingData;
class WorldData;
struct HuoDongData;
struct ShiJianData;
struct TongJiData;

// The state of the run. Its six records live as long as the process, and every run resets them in place. They are
// only declared here: a file includes the header of each record that it reads, so that a change to one record
// rebuilds only the files that use it.
namespace GameData {

extern PlayerData Player;
extern ChangJingData ChangJing;
extern WorldData World;
extern HuoDongData HuoDong;
extern ShiJianData ShiJian;
extern TongJiData TongJi;
extern GameModes ThisGameMode;

// A new run is: reset, set the character, pre-roll. A continued one is: reset, set the mode, pre-roll, load.
void GameDataChuShiHua();  // the reset; needs the game tables, and leaves the mode alone
void TiQianSuiJi();        // the pre-roll: offers, trends, contacts and the like

// The integers from min to max, both included, shuffled.
std::vector<int> getRandoms(int min, int max);

// Saving, defined in core/save.
std::filesystem::path YiDongDuanCunDangWenJianJia();  // the folder of saves, settings and achievements
std::filesystem::path SavePath(GameModes mode);
// There is a run to continue. A damaged save counts, so that the player learns of it on trying.
bool HasSave(GameModes mode);
// After a failure, which is logged, the last save is as it was.
[[nodiscard]] bool SaveAll();
// If the save is absent or refused, nothing is loaded and the file is kept.
[[nodiscard]] bool LoadAll();

}  // namespace GameData

// So many of the candidates, none twice, in the order of GameData::getRandoms.
std::vector<int> DrawSeveral(std::span<const int> candidates, std::size_t count);

}  // namespace oneroom
