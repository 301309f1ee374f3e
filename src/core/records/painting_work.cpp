/*
 * Computes the requirements, readership, print prices and sales of painted works. The figures are
 * worked out anew from the work, the player and the month's trends, so they shift when any of
 * these do. SetZhangJieNum is the one method here that changes the work.
 */
#include "core/records/painting_work.h"

#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/tables/localization_data.h"
#include "platform/numbers.h"

namespace oneroom {

bool HuiHuaWorkData::NengFouJieGao() const { return IsQualified(OwnRequirements(), GameData::Player.HuiHuaNengLiList); }

std::string HuiHuaWorkData::ShuXingYaoQiu() const { return AttributeRequirementText(OwnRequirements()); }

std::string HuiHuaWorkData::EWaiYaoQiu() const {
  return AbilityRequirementText(LocalizationData::Game_HuiHuaNengLi_Name_csv, GameData::Player.HuiHuaNengLiList);
}

// Change the chapter count through this method, since a plain assignment to zhangJieNum would skip
// the adjustment of the readership's decay. The extra 3 depends on the number passed in and
// applies to 0 and 1 alike.
void HuiHuaWorkData::SetZhangJieNum(int chapters) {
  SetChapters(chapters, 2);
  if (chapters < 2) YueDuLiangShuaiJianXiShu += 3;
}

// Creativity weighs most, then art. With all four values at 100, ReaderGain receives 60 + 30 + 50
// + 30 = 170.
int HuiHuaWorkData::YueDuLiangZengLiang() const {
  return ReaderGain(0.6f * static_cast<float>(ZuiHouWanChengChuangYiZhi) +
                    0.3f * static_cast<float>(GameData::Player.ZongRenQi()) +
                    0.5f * static_cast<float>(ZuiHouWanChengMeiShuZhi) + 0.3f * static_cast<float>(JiaoBenXieZuoZhi));
}

float HuiHuaWorkData::ShouRuZengLiang(int readers) const { return ReaderIncome(readers, 0.06f); }

float HuiHuaWorkData::GetManHuaYinShuaJiaGe() const {
  return PlayerData::ManHuaMeiZhangYinShuaChengBen * static_cast<float>(zhangJieNum);
}

// The cost of printing is not taken off here. Both amounts grow in proportion to zhangJieNum.
float HuiHuaWorkData::GetManHuaLiRun() const {
  return PlayerData::ManHuaMeiZhangShouJia * static_cast<float>(zhangJieNum);
}

// An art book uses zhangJieNum as its size too, but with its own two rates.
float HuiHuaWorkData::GetHuaJiYinShuaJiaGe() const {
  return PlayerData::HuaJiMeiZhangYinShuaChengBen * static_cast<float>(zhangJieNum);
}

float HuiHuaWorkData::GetHuaJiLiRun() const {
  return PlayerData::HuaJiMeiZhangShouJia * static_cast<float>(zhangJieNum);
}

float HuiHuaWorkData::BenYueZhuTiLiuXingXiShu() const {
  return TrendFactor(GameData::World.MeiShuLiuXingZhuTiList, HuiHuaZhuTiList, 0.1f);
}

// With an appeal of 900, a bonus of 0.5 and a trend factor of 1, this is 112.5 * 1.5 = 168.75, cut
// to 168.
int HuiHuaWorkData::HuaJiZuiDaXiaoLiang() const {
  const int appeal = ZuiHouWanChengMeiShuZhi + ZuiHouWanChengChuangYiZhi + GameData::Player.ZongRenQi();
  return TruncateToInt(static_cast<float>(appeal) * 0.125f * (1 + XiaoLiangJiaCheng) * BenYueZhuTiLiuXingXiShu());
}

// Found through the game's program, which shares this work's WeiYiIndex; 0 if there is none.
int HuiHuaWorkData::WaiBaoIndex() const {
  const auto game = GameData::Player.PartsOfGame(WeiYiIndex).program;
  return game ? game->MeiShuWaiBao : 0;
}

}  // namespace oneroom
