#pragma once

#include "core/records/painting_work.h"
#include "core/tables/ids.h"

namespace oneroom {

// The market for paintings.
struct HuiHuaManager {
  static constexpr const auto& FengGeId = kHuiHuaFengGeId;  // styles
  static constexpr const auto& JiQiaoId = kHuiHuaJiFaId;    // techniques
  static constexpr const auto& ZhuTiId = kHuiHuaZhuTiId;    // themes

  static void SuiJiHuiHuaJieGao();                          // the day's change in the commissions on offer
  static HuiHuaWorkData GetHuiHuaJieGaoGameConfig(int id);  // draws one from its row of the table
  static void SuiJiLiuXingZhuTi();                          // draws the month's trending themes
};

}  // namespace oneroom
