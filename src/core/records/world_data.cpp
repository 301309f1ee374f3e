/*
 * Picks the world's lists by type, hands out the ids that link works and draws the lottery number.
 * The pickers return the member lists themselves, and the clearing methods go through them for
 * each type.
 */
#include "core/records/world_data.h"

#include <array>

#include "core/records/apartment_data.h"
#include "core/records/player_data.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace oneroom {

int WorldData::ZiDongShuiJiaoTimeHour() { return RoundToInt(PlayerData::ShuiJiaoJiZhi / kMinutesPerHour); }

SharedList<FoodData>& WorldData::WaiMaiList(FoodType type) {
  // The order of the pointers must follow the indexes of FoodType, or a type gets another's list.
  return *std::array{&WaiMaiZhuShiList, &WaiMaiYinLiaoList, &WaiMaiLingShiList}[IndexOf(type)];
}

SharedList<KeChengData>& WorldData::WangKeList(KeChengType type) {
  return *std::array{&WangKeBianChengList, &WangKeMeiShuList, &WangKeYinYueList, &WangKeZongHeList}[IndexOf(type)];
}

void WorldData::QingKongWaiMaiList() {
  for (const FoodType type : kAllFoodTypes) WaiMaiList(type).clear();
}

void WorldData::QingKongWangKeList() {
  for (const KeChengType type : kAllKeChengTypes) WangKeList(type).clear();
}

int WorldData::WeiYiIndex() {
  // Counting up first makes 1 the first id of a new run, so 0 stays the default of a work without
  // one.
  ++_WeiYiIndex;
  Log("_WeiYiIndex =" + std::to_string(_WeiYiIndex));
  return _WeiYiIndex;
}

void WorldData::ShengChengBenQiCaiPiaoShuZi() {
  BenQiKaiJiangNumList.resize(CaiPiaoWeiShu);
  for (int& digit : BenQiKaiJiangNumList) digit = RandomInt(0, 10);
}

}  // namespace oneroom
