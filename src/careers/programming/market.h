#pragma once

#include <array>

#include "core/records/enums.h"
#include "core/tables/ids.h"

namespace oneroom {

// The market for games. WaiBao is outsourcing.
struct BianChengManager {
  static constexpr const auto& LeiXingId = kLeiXingId;  // types
  static constexpr const auto& YuanSuId = kYuanSuId;    // elements

  // The quality (ZhiLiang) and the hourly fee (ShiXin) of the three tiers, for art and for music.
  using ByTier = std::array<int, 3>;
  static constexpr ByTier MeiShuWaiBaoZhiLiang = {5000, 10000, 15000}, MeiShuWaiBaoShiXin = {100, 200, 300};
  static constexpr ByTier YinYueWaiBaoZhiLiang = {5000, 10000, 15000}, YinYueWaiBaoShiXin = {150, 300, 450};
  static constexpr int WaiBaoDayJinDu = 16;  // hours that outsourced work advances in a day

  // The weight of a discipline in a game of one or two types; 0 stands for no type.
  static float YouXiShuXingZhanBi(int LeiXing1, int LeiXing2, YouXiZhanBiType discipline);

  static void SuiJiLiuXingYuanSu();  // draws the month's trending elements
  static void WaiBaoJinDuZengJia();  // a day's outsourced work
  static void YouXiXiaoShou();       // a day's sales
};

}  // namespace oneroom
