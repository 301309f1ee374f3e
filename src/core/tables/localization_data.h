#pragma once

#include <string>

#include "core/tables/read_csv.h"

namespace oneroom {

// The text tables.
struct LocalizationData {
  static void GetAllText();  // reads them all; throws ContentError

  static inline ReadCSV MainMenu_UI_csv;                // main menu and loading screens
  static inline ReadCSV Thanks_csv;                     // thanks list
  static inline ReadCSV ShiLingTiShi_csv;               // age notice
  static inline ReadCSV CharacterSelection_UI_csv;      // character selection
  static inline ReadCSV Mode_UI_csv;                    // mode selection
  static inline ReadCSV Time_csv;                       // calendar words
  static inline ReadCSV Game_Text_csv;                  // messages, notices and tooltips
  static inline ReadCSV Game_UI_csv;                    // labels and templates
  static inline ReadCSV Game_Food_Name_csv;             // foods
  static inline ReadCSV Game_KeCheng_Name_csv;          // courses
  static inline ReadCSV Game_HuiHuaNengLi_Name_csv;     // painting abilities
  static inline ReadCSV Game_HuiHuaJieGao_Name_csv;     // painting commissions
  static inline ReadCSV Game_XieZuoNengLi_Name_csv;     // writing subjects
  static inline ReadCSV Game_YinYueNengLi_Name_csv;     // music abilities
  static inline ReadCSV Game_YinYueJieGao_Name_csv;     // music commissions
  static inline ReadCSV Game_BianChengNengLi_Name_csv;  // game types and elements
  static inline ReadCSV Game_Buff_Name_csv;             // buffs
  static inline ReadCSV Game_HuoDong_csv;               // contests and awards
  static inline ReadCSV Game_LvYou_Name_csv;            // destinations
  static inline ReadCSV ShiJian_JueSe_Name_csv;         // contacts
  static inline ReadCSV ShiJian_Text_csv;               // chat lines and replies
  static inline ReadCSV Game_XiaoShiJian_csv;           // minor events
  static inline ReadCSV Game_ShuoMing_csv;              // help
  static inline ReadCSV End_Text_csv;                   // causes of a run's end
  static inline ReadCSV End_All_csv;                    // endings
};

// The "des" column of the tables most read.
inline const std::string& GameUi(int id) { return LocalizationData::Game_UI_csv.GetDataByIdAndName(id, "des"); }
inline const std::string& GameText(int id) { return LocalizationData::Game_Text_csv.GetDataByIdAndName(id, "des"); }
inline const std::string& MainMenuUi(int id) { return LocalizationData::MainMenu_UI_csv.GetDataByIdAndName(id, "des"); }
inline const std::string& ModeUi(int id) { return LocalizationData::Mode_UI_csv.GetDataByIdAndName(id, "des"); }
inline const std::string& CharacterSelectionUi(int id) {
  return LocalizationData::CharacterSelection_UI_csv.GetDataByIdAndName(id, "des");
}
inline const std::string& EndText(int id) { return LocalizationData::End_Text_csv.GetDataByIdAndName(id, "des"); }
inline const std::string& TimeText(int id) { return LocalizationData::Time_csv.GetDataByIdAndName(id, "des"); }
inline const std::string& HuoDongText(int id) {
  return LocalizationData::Game_HuoDong_csv.GetDataByIdAndName(id, "des");
}
inline const std::string& ShiJianText(int id) {
  return LocalizationData::ShiJian_Text_csv.GetDataByIdAndName(id, "des");
}

// The "name" column of a text table.
inline const std::string& NameIn(const ReadCSV& table, int id) { return table.GetDataByIdAndName(id, "name"); }

}  // namespace oneroom
