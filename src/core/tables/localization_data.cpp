/*
 * Loads the text tables into the static fields of LocalizationData, where helpers such as GameUi
 * look them up by row id. It has to run before those lookups, which otherwise find no row and
 * return empty text.
 */
#include "core/tables/localization_data.h"

#include "platform/log.h"

namespace oneroom {

// No table depends on another, so the order is free. A second call replaces the tables, and
// references from earlier lookups must not be kept across it.
void LocalizationData::GetAllText() {
  MainMenu_UI_csv.ReadCsv("MainMenu_UI");
  Thanks_csv.ReadCsv("Thanks");
  ShiLingTiShi_csv.ReadCsv("ShiLingTiShi");
  CharacterSelection_UI_csv.ReadCsv("CharacterSelection_UI");
  Mode_UI_csv.ReadCsv("Mode_UI");
  Time_csv.ReadCsv("Time");
  Game_Text_csv.ReadCsv("Game_Text");
  Game_UI_csv.ReadCsv("Game_UI");
  Game_Food_Name_csv.ReadCsv("Game_Food_Name");
  Game_KeCheng_Name_csv.ReadCsv("Game_KeCheng_Name");
  Game_HuiHuaNengLi_Name_csv.ReadCsv("Game_HuiHuaNengLi_Name");
  Game_HuiHuaJieGao_Name_csv.ReadCsv("Game_HuiHuaJieGao_Name");
  Game_XieZuoNengLi_Name_csv.ReadCsv("Game_XieZuoNengLi_Name");
  Game_YinYueNengLi_Name_csv.ReadCsv("Game_YinYueNengLi_Name");
  Game_YinYueJieGao_Name_csv.ReadCsv("Game_YinYueJieGao_Name");
  Game_BianChengNengLi_Name_csv.ReadCsv("Game_BianChengNengLi_Name");
  Game_Buff_Name_csv.ReadCsv("Game_Buff_Name");
  Game_HuoDong_csv.ReadCsv("Game_HuoDong");
  Game_LvYou_Name_csv.ReadCsv("Game_LvYou_Name");
  ShiJian_JueSe_Name_csv.ReadCsv("ShiJian_JueSe_Name");
  ShiJian_Text_csv.ReadCsv("ShiJian_Text");
  Game_XiaoShiJian_csv.ReadCsv("Game_XiaoShiJian");
  // The resource lacks the "Game_" prefix that the field has.
  Game_ShuoMing_csv.ReadCsv("ShuoMing");
  End_Text_csv.ReadCsv("End_Text");
  End_All_csv.ReadCsv("End_All");
  Log("装入显示文本");
}

}  // namespace oneroom
