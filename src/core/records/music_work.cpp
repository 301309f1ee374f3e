/*
 * Works out what a piece of music demands of the player and how well it sells. Requirements are
 * checked against the player's present state, while sales start from the music and creativity put
 * into the work. None of these methods changes the work.
 */
#include "core/records/music_work.h"

#include <algorithm>

#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace oneroom {

bool YinYueWorkData::NengFouJieGao() const { return IsQualified(OwnRequirements(), GameData::Player.YinYueNengLiList); }

std::string YinYueWorkData::ShuXingYaoQiu() const { return AttributeRequirementText(OwnRequirements()); }

std::string YinYueWorkData::EWaiYaoQiu() const {
  return AbilityRequirementText(LocalizationData::Game_YinYueNengLi_Name_csv, GameData::Player.YinYueNengLiList);
}

float YinYueWorkData::NengLiZuHeXiShu() const {
  return CombinationFactor(GameConfig::ZongYinYueNengLiZuHeList, YinYueNengLiList);
}

float YinYueWorkData::BenYueLiuXingXiShu() const {
  return TrendFactor(GameData::World.YinYueLiuXingList, YinYueNengLiList, 0.2f);
}

float YinYueWorkData::GuanTouYinYueXiaoShouGaiLv() const {
  // A quality of 16000 gives 0.1, and the cap of 0.3 is reached at 48000. The clamp comes before
  // the two factors, so the final chance may lie outside its limits.
  const float base = std::clamp(static_cast<float>(GuanTouYinYueZhiLiang()) / 16000 * 0.1f, 0.01f, 0.3f);
  return base * BenYueLiuXingXiShu() * NengLiZuHeXiShu();
}

int YinYueWorkData::GuanTouYinYueXiaoShouShuLiangDay() const {
  return RandomInt(1, RoundToInt(static_cast<float>(GuanTouYinYueZhiLiang()) / 8000));
}

// The result is cut, not rounded: with a trend factor of 1, an appeal of 1000 gives 142.
int YinYueWorkData::YinYueZhuanJiZuiDaXiaoLiang() const {
  const int appeal = ZuiHouWanChengYinYue + ZuiHouWanChengChuangYi + GameData::Player.ZongRenQi();
  return TruncateToInt(BenYueLiuXingXiShu() * static_cast<float>(appeal) / 7);
}

// The tier is stored on the program of the same game, not on the music. Without a program in the
// player's list the answer is 0, the same as for music made by the player.
int YinYueWorkData::WaiBaoIndex() const {
  const auto game = GameData::Player.PartsOfGame(WeiYiIndex).program;
  return game ? game->YinYueWaiBao : 0;
}

}  // namespace oneroom
