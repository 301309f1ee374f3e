/*
 * Derives a game's quality, daily sales and popularity factor from its attributes, weights, scale
 * and elements. Quality feeds the base sales, which are scaled by this month's trends in
 * GameData::World and by the configured combinations. The popularity factor ignores quality and
 * compares weighted hours with the smallest scale's total.
 */
#include "core/records/programming_work.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/records/game_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "platform/numbers.h"

namespace oneroom {
namespace {

// By scale, then programming, art, music and design.
constexpr std::array<std::array<int, 4>, 3> kHours = {{{32, 48, 24, 24}, {56, 88, 36, 36}, {80, 128, 48, 48}}};

}  // namespace

int GetBuTongGuiMoBuTongShuXingTime(GuiMo scale, YouXiZhanBiType discipline) {
  return kHours[IndexOf(scale)][IndexOf(discipline)];
}

int GetBuTongGuiMoZongTime(GuiMo scale) {
  const auto& hours = kHours[IndexOf(scale)];
  return std::accumulate(hours.begin(), hours.end(), 0);
}

float BianChengWorkData::YouXiZhiLiang() const {
  // Without any weights the quality is 0, which also avoids a division by zero.
  const float weights = MeiShuZhanBi + YinYueZhanBi + BianChengZhanBi + SheJiZhanBi;
  if (weights == 0) return 0;
  // SheJiZhanBi multiplies two attributes but counts once in the divisor: equal weights with all
  // five values at 40 give 50.
  return (static_cast<float>(ZuiHouWanChengYinYue) * YinYueZhanBi +
          static_cast<float>(ZuiHouWanChengMeiShu) * MeiShuZhanBi +
          static_cast<float>(ZuiHouWanChengBianCheng) * BianChengZhanBi +
          static_cast<float>(ZuiHouWanChengChuangYi) * SheJiZhanBi +
          static_cast<float>(ZuiHouWanChengXieZuo) * SheJiZhanBi) /
         weights;
}

int BianChengWorkData::JiChuXiaoLiang() const {
  // Truncation comes before the fivefold for free games: quality 55 with both factors at 1 gives
  // 16, or 80 when free.
  const int paid = TruncateToInt(YouXiZhiLiang() * 0.3f * BenYueYuanSuLiuXingXiShu() * YuanSuZuHeXiShu());
  return DanJia > 0 ? paid : TruncateToInt(paid * 5.0);
}

float BianChengWorkData::BenYueYuanSuLiuXingXiShu() const {
  return TrendFactor(GameData::World.BianChengLiuXingYuanSuList, YouXiYuanSuList, 0.1f);
}

float BianChengWorkData::YuanSuZuHeXiShu() const {
  return CombinationFactor(GameConfig::ZongYuanSuZuHeList, YouXiYuanSuList);
}

float BianChengWorkData::YouXiGongZuoLiangRenQiJiaCheng() const {
  using enum YouXiZhanBiType;
  const auto hours = [this](YouXiZhanBiType discipline) {
    return static_cast<float>(GetBuTongGuiMoBuTongShuXingTime(YouXiGuiMo, discipline));
  };
  const float work = BianChengZhanBi * hours(BianCheng) + MeiShuZhanBi * hours(MeiShu) + SheJiZhanBi * hours(SheJi) +
                     YinYueZhanBi * hours(YinYue);
  const float factor = work / static_cast<float>(GetBuTongGuiMoZongTime(GuiMo::Xiao));
  // The largest scale with all weights at 1 gives 304 / 128 = 2.375; a paid game is capped at 1.
  return DanJia > 0 ? std::clamp(factor, 0.0f, 1.0f) : factor;
}

}  // namespace oneroom
