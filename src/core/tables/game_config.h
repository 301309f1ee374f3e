#pragma once

#include "core/tables/combinations.h"
#include "core/tables/read_csv.h"

namespace oneroom {

// The game tables.
struct GameConfig {
  static void GetAllGameConfig();  // reads them all; throws ContentError

  static inline ReadCSV FoodConfig;                   // foods
  static inline ReadCSV KeChengConfig;                // online courses
  static inline ReadCSV BuffConfig;                   // buffs
  static inline ReadCSV HuiHuaJieGaoConfig;           // painting commissions
  static inline ReadCSV HuiHuaNengLiConfig;           // painting abilities
  static inline ReadCSV XieZuoNengLiConfig;           // writing subjects
  static inline ReadCSV XieZuoTiCaiZuHeConfig;        // subject combinations
  static inline ReadCSV YinYueNengLiConfig;           // music abilities
  static inline ReadCSV YinYueJieGaoConfig;           // music commissions
  static inline ReadCSV YinYueNengLiZuHeConfig;       // music combinations
  static inline ReadCSV BianChengNengLiConfig;        // game types and elements
  static inline ReadCSV YouXiGongZuoZhanBi;           // work shares of each game type
  static inline ReadCSV YouXiYuanSuZuHeConfig;        // element combinations
  static inline ReadCSV LvYouConfig;                  // destinations
  static inline ReadCSV LvYouXiaoGuoConfig;           // travel combinations
  static inline ReadCSV ShiJianConfig;                // story events
  static inline ReadCSV ShiJianYingXiangYinZiConfig;  // effects of replies
  static inline ReadCSV XiaoShiJianConfig;            // minor events
  static inline ReadCSV ChengJiuConfig;               // achievements
  static inline ReadCSV AllNameConfig;                // credits

  // The three combination tables, parsed.
  static inline Combinations ZongTiCaiZuHeList;         // of writing subjects, for novels and comics
  static inline Combinations ZongYinYueNengLiZuHeList;  // of music styles and themes
  static inline Combinations ZongYuanSuZuHeList;        // of game elements
};

}  // namespace oneroom
