#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/records/contact_data.h"
#include "core/records/event_data.h"
#include "platform/ordered_map.h"
#include "platform/store/fields.h"

namespace oneroom {

// The contacts and the state of each character's story.
struct ShiJianData {
  // ZhaiNan: his mother's surgery (ShouShu), and the visits (KanWang) and medicines that raise its chances.
  static constexpr int ShouShuDay = 187, ShouShuStartHour = 9, ShouShuEndHour = 12;
  static constexpr int DanCiKanWangHour = 4, KanWangMinHour = 8, KanWangMaxHour = 16;
  static constexpr float DanCiKanWangZengJiaChengGongLv = 0.005f;  // what a visit adds
  static constexpr float TeXiaoYaoTiGaoLv = 0.06f;                 // what the special medicine adds
  static constexpr float PuTongYaoTiGaoLv = 0.03f;                 // what the common medicine adds
  static constexpr int YongYaoFeiJiZhi = 2000;                     // base of the medicines' unit fee

  // ShenLv: her suitors (Nan), and the changes (BianHua) of her stress (YaLi).
  static constexpr int JieHunYaoQiuYueHuiCiShu = 4;                            // dates before a suitor proposes
  static constexpr int YueHuiTimeMin = 10, YueHuiTimeMax = 18;                 // hours at which a date may start
  static constexpr int YueHuiTimeHour = 4;                                     // and its length
  static constexpr int MonthYueHuiMaxCiShu = 2;                                // dates with each in a month
  static constexpr int MoneyMax = 100000, MoneyMid = 50000, MoneyMin = 20000;  // the bands of cash
  static constexpr float MoneyDuoYaLiBianHua = 1, MoneyZhongYaLiBianHua = 1, MoneyShaoYaLiBianHua = 2;
  static constexpr float XiaoBingYaLiBianHua = 3, DaBingYaLiBianHua = 6;            // a day of minor or major illness
  static constexpr float FuMianXiaoXiYaLiBianHua = 2;                               // a message from her father
  static constexpr float HaoShiJianYaLiBianHua = 0.5f, HuaiShiJianYaLiBianHua = 1;  // a good or bad minor event
  static constexpr int kProposed = 1, kEngaged = 2;                                 // values of isNanDaYingJieHun

  // BaiJvYi: the days of a month on which his illness may break out, and the song to which his story ends.
  static constexpr int FaBingDayMin = 5, FaBingDayMax = 20;
  static constexpr std::size_t kFaBingMonths = 30;
  static constexpr int kHappySong = 1, kSadSong = 2;  // values of BGMIndex

  // WuCai: his inspiration (LingGan).
  static constexpr int LingGanMin = 1, LingGanMax = 4;  // gained in a day
  static constexpr int MeiRiLvYouLingGanZengJia = 8;    // more on a day of travel
  static constexpr int YouXiBiSaiSuoXuLingGan = 15;     // spent on the game-making contest
  static constexpr std::size_t kLingGanDays = 234;

  // ShiYi: what a loss of memory takes.
  static constexpr float ShiYiBaiFenBi = 0.1f;  // of five bonuses
  static constexpr int KeChengHuiTuiTime = 8;   // hours of each course begun

  void ChuShiHua();                      // resets it for a new run
  void ShiJianBiaoZhuangRu();            // loads the event table
  void ShengChengChuShiLianXiRenData();  // creates the contacts of the current run
  void CreateContacts(GameModes mode, RenWuType character);
  void ChuShiHuaFaBingDay();     // draws the days of illness
  void ChuShiHuaMeiRiLingGan();  // draws each day's inspiration

  float YaLiZhi() const { return _YaLiZhi; }
  int TeXiaoYaoFei() const;  // price of the special medicine
  int PuTongYaoFei() const;  // price of the common medicine

  // Rules of the events, defined there.
  void SetYaLiZhi(float value);
  void ShiJianFaSheng(int event_id);                     // fires an event
  void ShiJianYinZiFaDong(int event_id, int effect_id);  // applies a reply's effect
  void ShiJianFaShengXuLie();                            // the timetable, run each minute
  void XiaoShiJianFaSheng();                             // the day's minor event
  std::string XiaoShiJianYingXiangFaDong(int id);        // applies a minor event and gives its text
  void MeiRiHuoDeLingGan();                              // the day's inspiration
  void ShiYiFaSheng();                                   // a loss of memory

  void Fields(auto& field) {
    field("LianXiRenDic", LianXiRenDic);
    field("ShouShuSuiJiZhongZhi", ShouShuSuiJiZhongZhi);
    field("ShouShuChengGongLv", ShouShuChengGongLv);
    field("DanWeiYongYaoFei", DanWeiYongYaoFei);
    field("isJinTianKanWang", isJinTianKanWang);
    field("_YaLiZhi", _YaLiZhi);
    field("DieXiaoXiIndex", DieXiaoXiIndex, store::Range{0, 14});
    field("isDieLaHei", isDieLaHei);
    field("isNanLaHei", isNanLaHei);
    field("isNanHaoYou", isNanHaoYou);
    field("ZongYueHuiCiShu", ZongYueHuiCiShu, store::Range{-1, store::kLargestInt});
    field("isNanBenZhouYueHui", isNanBenZhouYueHui);
    field("isNanDaYingJieHun", isNanDaYingJieHun, store::Range{0, kEngaged});
    field("BenMonthYueHuiCiShu", BenMonthYueHuiCiShu, store::kCount);
    field("Nan1ShiJianDaiFaSheng", NanShiJianDaiFaSheng[0]);
    field("Nan2ShiJianDaiFaSheng", NanShiJianDaiFaSheng[1]);
    field("Nan3ShiJianDaiFaSheng", NanShiJianDaiFaSheng[2]);
    field("FaBingDayList", FaBingDayList);
    field("isGenBieRenJieHun", isGenBieRenJieHun);
    field("BGMIndex", BGMIndex, store::Range{0, kSadSong});
    field("LingGan", LingGan);
    field("MeiRiLingGanList", MeiRiLingGanList, store::Range{0, 1000});
  }

  OrderedMap<int, NPCData> LianXiRenDic;          // the contacts
  OrderedMap<int, DanShiJianData> AllShiJianDic;  // the event table

  int ShouShuSuiJiZhongZhi = 0;      // seed of the surgery's outcome
  float ShouShuChengGongLv = 0.01f;  // its chance of success; may pass 1
  int DanWeiYongYaoFei = 1000;       // unit fee of the medicines
  bool isJinTianKanWang = false;     // visited today

  float _YaLiZhi = 10;      // stress; writing it directly runs no rule
  int DieXiaoXiIndex = 0;   // messages her father has sent
  bool isDieLaHei = false;  // she has blocked him

  // One element for each of contact::kSuitors.
  std::array<bool, 3> isNanLaHei{};                      // blocked
  std::array<bool, 3> isNanHaoYou{};                     // added as a friend
  std::array<bool, 3> isNanBenZhouYueHui{};              // dated this week
  std::array<int, 3> BenMonthYueHuiCiShu{};              // dates this month
  std::array<int, 3> ZongYueHuiCiShu = {-1, -1, -1};     // all dates; -1 until dating is open
  std::array<int, 3> isNanDaYingJieHun{};                // how far his proposal has come, or 0
  std::array<std::vector<int>, 3> NanShiJianDaiFaSheng;  // events waiting to be delivered

  std::array<int, kFaBingMonths> FaBingDayList{};  // the day of illness in each month
  bool isGenBieRenJieHun = true;                   // his former partner marries someone else
  int BGMIndex = 0;                                // the story's song, or 0

  int LingGan = 0;
  std::array<int, kLingGanDays> MeiRiLingGanList{};  // the inspiration of each day
};

}  // namespace oneroom
