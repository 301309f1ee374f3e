/*
 * Prepares a run's story state: the event table, the contacts and the random draws, and prices the
 * medicines. The reset leaves contacts, illness days and daily inspiration blank, so their own
 * functions must run after it.
 */
#include "core/records/story_data.h"

#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace oneroom {
namespace {

constexpr int kMothersFirstAffection = 40;

// The unit fee for each point of success that it adds, to the nearest ten.
int MedicinePrice(float gain, int unit_fee) {
  // A gain of 0.06 at a unit fee of 1234 is 7404, rounded to 740 tens and so 7400.
  return TruncateToInt(10.0 * RoundToInt(gain * 100 * static_cast<float>(unit_fee) / 10));
}

}  // namespace

void ShiJianData::ChuShiHua() {
  *this = {};
  ShouShuSuiJiZhongZhi = RandomInt(1, 9999999);
  // The assignment above emptied the event table too, so it has to be loaded again.
  ShiJianBiaoZhuangRu();
}

void ShiJianData::ShiJianBiaoZhuangRu() {
  AllShiJianDic.clear();
  for (const int id : AllShiJianID()) AllShiJianDic[id] = ReadShiJian(id);
}

void ShiJianData::ShengChengChuShiLianXiRenData() {
  // The mode and character must already be set in GameData, since they select the contacts.
  CreateContacts(GameData::ThisGameMode, GameData::Player.ThisPlayerRenWuType);
}

void ShiJianData::CreateContacts(GameModes mode, RenWuType character) {
  LianXiRenDic.clear();
  for (const int id : ContactsOf(mode, character)) {
    NPCData& npc = LianXiRenDic[id];
    npc.ID = id;
    if (id == contact::kMother) npc.HaoGan = kMothersFirstAffection;
  }
}

void ShiJianData::ChuShiHuaFaBingDay() {
  for (int& day : FaBingDayList) day = RandomInt(FaBingDayMin, FaBingDayMax + 1);
}

void ShiJianData::ChuShiHuaMeiRiLingGan() {
  for (int& points : MeiRiLingGanList) points = RandomInt(LingGanMin, LingGanMax + 1);
}

int ShiJianData::TeXiaoYaoFei() const { return MedicinePrice(TeXiaoYaoTiGaoLv, DanWeiYongYaoFei); }
int ShiJianData::PuTongYaoFei() const { return MedicinePrice(PuTongYaoTiGaoLv, DanWeiYongYaoFei); }

}  // namespace oneroom
