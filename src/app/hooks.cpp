#include "core/hooks.h"

#include "core/records/game_data.h"
#include "services/courses/course_catalogue.h"

namespace oneroom::hooks {

// Later steps read what earlier ones drew.
void PreRoll() {
  // TODO(services): WaiMaiManager::SuiJiWaiMai

  KeChengManager::ChuShiHuaWangKeList();

  GameData::HuoDong.ChuShiHuaZhongZhi();

  // TODO(painting): HuiHuaManager::SuiJiHuiHuaJieGao, SuiJiLiuXingZhuTi

  // TODO(writing): XieZuoManager::SuiJiLiuXingTiCai

  // TODO(music): YinYueManager::SuiJiYinYueJieGao, SuiJiLiuXingYinYueFengGeAndZhuTi

  // TODO(programming): BianChengManager::SuiJiLiuXingYuanSu

  GameData::World.ShengChengBenQiCaiPiaoShuZi();

  GameData::HuoDong.SuiJiLvYouDaZheList();

  GameData::ShiJian.ShengChengChuShiLianXiRenData();
  GameData::ShiJian.ChuShiHuaFaBingDay();
  GameData::ShiJian.ChuShiHuaMeiRiLingGan();
}

}  // namespace oneroom::hooks
