/*
 * Loads the game tables into the static fields of GameConfig and parses three of them into
 * combination lists. A table that is missing or has a short row throws, which leaves the tables
 * before it loaded and the rest as they were.
 */
#include "core/tables/game_config.h"

#include "core/tables/ids.h"
#include "platform/log.h"

namespace oneroom {

void GameConfig::GetAllGameConfig() {
  FoodConfig.ReadCommonCsv("Food");
  KeChengConfig.ReadCommonCsv("KeCheng");
  BuffConfig.ReadCommonCsv("Buff");
  HuiHuaJieGaoConfig.ReadCommonCsv("HuiHuaJieGao");
  HuiHuaNengLiConfig.ReadCommonCsv("HuiHuaNengLi");
  XieZuoNengLiConfig.ReadCommonCsv("XieZuoNengLi");
  XieZuoTiCaiZuHeConfig.ReadCommonCsv("XieZuoTiCaiZuHe");
  // Must follow the read of its table, which it queries. The range asks for 52 rows: a gap in it
  // throws, and a row beyond 10052 is ignored.
  ZongTiCaiZuHeList = ReadCombinations(XieZuoTiCaiZuHeConfig, kIds<10001, 10052>);
  YinYueNengLiConfig.ReadCommonCsv("YinYueNengLi");
  YinYueJieGaoConfig.ReadCommonCsv("YinYueJieGao");
  YinYueNengLiZuHeConfig.ReadCommonCsv("YinYueNengLiZuHe");
  ZongYinYueNengLiZuHeList = ReadCombinations(YinYueNengLiZuHeConfig, kIds<10001, 10042>);
  BianChengNengLiConfig.ReadCommonCsv("BianChengNengLi");
  YouXiGongZuoZhanBi.ReadCommonCsv("YouXiGongZuoZhanBi");
  YouXiYuanSuZuHeConfig.ReadCommonCsv("YouXiYuanSuZuHe");
  ZongYuanSuZuHeList = ReadCombinations(YouXiYuanSuZuHeConfig, kIds<10001, 10060>);
  LvYouConfig.ReadCommonCsv("LvYou");
  LvYouXiaoGuoConfig.ReadCommonCsv("LvYouXiaoGuo");
  ShiJianConfig.ReadCommonCsv("ShiJian");
  ShiJianYingXiangYinZiConfig.ReadCommonCsv("ShiJianYingXiangYinZi");
  XiaoShiJianConfig.ReadCommonCsv("XiaoShiJian");
  ChengJiuConfig.ReadCommonCsv("ChengJiu");
  AllNameConfig.ReadCommonCsv("AllName");
  // Reached only when every table and combination list has been read.
  Log("装入游戏配置");
}

}  // namespace oneroom
