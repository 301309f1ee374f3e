#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/records/enums.h"
#include "core/tables/ids.h"
#include "platform/store/fields.h"

namespace oneroom {

// What a contest gives. Prizes count from 1.
struct ContestPrizes {
  int JiangJin(int prize) const;        // money; 0 beyond the third prize
  int HuoJiangRenShu(int prize) const;  // how many win it; 0 beyond the third prize
  int RenQiJiangLi(int prize) const;    // popularity; anything but 1 to 3 is for taking part

  std::array<int, 3> money;
  std::array<int, 3> winners;
  std::array<int, 4> popularity;
};

// One of the four contests.
struct Contest {
  void DrawTheme();

  std::span<const int> themes;
  ContestPrizes prizes;
  HuoDongZhuangTai ZhuangTai = HuoDongZhuangTai::WeiBaoMing;
  int BenYueZhuTi = 0;  // this month's subject, theme or element
  int Index = 1;        // the edition; the game-making contest does not count them
};

// The contests (BiSai), the annual (NianDu) awards and the travel discounts.
struct HuoDongData {
  static constexpr ContestPrizes kMonthlyPrizes{{12000, 6000, 3000}, {1, 2, 3}, {800, 600, 400, 200}};
  static constexpr ContestPrizes kGameMakingPrizes{{15000, 10000, 5000}, {1, 2, 3}, {1200, 800, 500, 200}};

  // The game-making contest, in months 2 and 4.
  static constexpr int YouXiZhiZuoCanSaiDayMin = 12, YouXiZhiZuoCanSaiDayMax = 18;  // the days to join
  static constexpr int YouXiZhiZuoFaJiangDay = 22;                                  // the day of the result
  static constexpr int YouXiZhiZuoBiSaiSuoXuTime = 48;                              // its hours
  static constexpr int YouXiZhiZuoZengZhangShuXingNum = 200;                        // attribute points it gives

  // Comic artist of the year: the totals and the chapters of one comic required (YaoQiu), and when it is judged.
  static constexpr int NianDuManHuaJiaRenQiYaoQiu = 12000, NianDuManHuaJiaMeiShuYaoQiu = 12000;
  static constexpr int NianDuManHuaJiaChuangYiYaoQiu = 10000, NianDuManHuaJiaXieZuoYaoQiu = 8000;
  static constexpr int NianDuManHuaJiaManHuaZhangJieYaoQiu = 10;
  static constexpr int NianDuManHuaJiaMonth = 4, NianDuManHuaJiaDay = 25;
  // Game newcomer of the year; ShuXingZongHe is programming, art, music and writing together.
  static constexpr int NianDuYouXiXinXingChuangYiYaoQiu = 10000, NianDuYouXiXinXingShuXingZongHeYaoQiu = 30000;
  static constexpr int NianDuYouXiXinXingMonth = 4, NianDuYouXiXinXingDay = 25;
  // Music newcomer of the year.
  static constexpr int NianDuYinYueXinXingChuangYiYaoQiu = 10000, NianDuYinYueXinXingYinYueYaoQiu = 18000;
  static constexpr int NianDuYinYueXinXingMonth = 4, NianDuYinYueXinXingDay = 25;

  static constexpr float LvYouDaZheLv = 0.75f;  // price factor of a discounted trip

  void ChuShiHua();  // resets it for a new run and draws the first themes

  // Rules of the services, defined there.
  void ChuShiHuaZhongZhi();         // derives the rivals' reference values from the courses
  void SuiJiLvYouDaZheList();       // draws the week's discounts
  void YouXiZhiZuoBiSaiGengXin1();  // day 1: opens the next game-making contest
  void YouXiZhiZuoGengXinEnd();     // judges the game-making contest
  // Judge the annual awards.
  void PanDuanNianDuManHuaJia();
  void PanDuanNianDuYouXiXinXing();
  void PanDuanNianDuYinYueXinXing();

  void Fields(auto& field) {
    field("DuanPianXiaoShuoBiSaiZhuangTai", DuanPianXiaoShuoBiSai.ZhuangTai);
    field("DuanPianXiaoShuoBenYueTiCai", DuanPianXiaoShuoBiSai.BenYueZhuTi);
    field("DuanPianXiaoShuoBiSaiIndex", DuanPianXiaoShuoBiSai.Index, store::kCount);
    field("LvYouDaZheList", LvYouDaZheList);
    field("ChaHuaBiSaiZhuangTai", ChaHuaBiSai.ZhuangTai);
    field("ChaHuaBiSaiBenYueZhuTi", ChaHuaBiSai.BenYueZhuTi);
    field("ChaHuaBiSaiIndex", ChaHuaBiSai.Index, store::kCount);
    field("isNianDuManHuaJia", isNianDuManHuaJia);
    field("YouXiZhiZuoBiSaiZhuangTai", YouXiZhiZuoBiSai.ZhuangTai);
    field("YouXiZhiZuoBiSaiBenYueYuanSu", YouXiZhiZuoBiSai.BenYueZhuTi);
    field("DangQianYouXiZhiZuoBiSaiFenShu", DangQianYouXiZhiZuoBiSaiFenShu);
    field("isNianDuYouXiXinXing", isNianDuYouXiXinXing);
    field("YinYueBiSaiZhuangTai", YinYueBiSai.ZhuangTai);
    field("YinYueBiSaiBenYueZhuTi", YinYueBiSai.BenYueZhuTi);
    field("YinYueBiSaiIndex", YinYueBiSai.Index, store::kCount);
    field("isNianDuYinYueXinXing", isNianDuYinYueXinXing);
  }

  Contest DuanPianXiaoShuoBiSai{kTiCaiId, kMonthlyPrizes};  // short story
  Contest ChaHuaBiSai{kHuiHuaZhuTiId, kMonthlyPrizes};      // illustration
  Contest YouXiZhiZuoBiSai{kYuanSuId, kGameMakingPrizes};   // game making
  Contest YinYueBiSai{kYinYueZhuTiId, kMonthlyPrizes};      // music
  int DangQianYouXiZhiZuoBiSaiFenShu = 0;                   // the player's game-making score

  // The values that rivals are drawn around.
  float KeChengChuangYiZhongZhi = 0, KeChengXieZuoZhongZhi = 0, KeChengMeiShuZhongZhi = 0;
  float KeChengYinYueZhongZhi = 0, KeChengBianChengZhongZhi = 0;

  bool isNianDuManHuaJia = false, isNianDuYouXiXinXing = false, isNianDuYinYueXinXing = false;  // awards won
  std::vector<int> LvYouDaZheList;  // destinations on discount
};

}  // namespace oneroom
