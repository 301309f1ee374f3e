/*
 * Supplies the writing career's own numbers to the shared Serial formulas, and works out what a
 * printed copy costs and sells for, both in proportion to the chapters.
 */
#include "core/records/writing_work.h"

#include "core/records/game_data.h"
#include "core/records/player_data.h"

namespace oneroom {

void XieZuoWorkData::SetZhangJieNum(int chapters) { SetChapters(chapters, 0.8f); }

// With creativity 100, total popularity 50 and writing 100, the appeal passed on is 60 + 15 + 80 =
// 155.
int XieZuoWorkData::YueDuLiangZengLiang() const {
  return ReaderGain(0.6f * static_cast<float>(ZuiHouWanChengChuangYiZhi) +
                    0.3f * static_cast<float>(GameData::Player.ZongRenQi()) +
                    0.8f * static_cast<float>(ZuiHouWanChengXieZuoZhi));
}

float XieZuoWorkData::ShouRuZengLiang(int readers) const { return ReaderIncome(readers, 0.02f); }

float XieZuoWorkData::GetYinShuaJiaGe() const {
  return PlayerData::XiaoShuoMeiZhangYinShuaChengBen * static_cast<float>(zhangJieNum);
}

float XieZuoWorkData::GetLiRun() const { return PlayerData::XiaoShuoMeiZhangShouJia * static_cast<float>(zhangJieNum); }

}  // namespace oneroom
