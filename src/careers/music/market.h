#pragma once

#include "core/records/music_work.h"
#include "core/tables/ids.h"

namespace oneroom {

// The market for music. GuanTouYinYue is a stock track, ZhuanJi an album.
struct YinYueManager {
  static constexpr const auto& FengGeId = kYinYueFengGeId;  // styles
  static constexpr const auto& ZhuTiId = kYinYueZhuTiId;    // themes
  static constexpr int GuanTouYinYueDanJia = 600;           // the price of one sale
  static constexpr int GuanTouYinYueGongZuoTime = 20;       // hours
  static constexpr int YinYueZhuanJiZhiZuoTime = 100;       // hours

  static void SuiJiYinYueJieGao();                          // the day's change in the commissions on offer
  static YinYueWorkData GetYinYueJieGaoGameConfig(int id);  // draws one from its row of the table
  static void SuiJiLiuXingYinYueFengGeAndZhuTi();           // draws the month's trending styles and themes
  static void GuanTouYinYueMeiDayXiaoShou();                // sells a day's stock tracks
};

}  // namespace oneroom
