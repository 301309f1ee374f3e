#pragma once

#include <string>
#include <vector>

#include "core/records/enums.h"
#include "core/records/food_data.h"
#include "core/records/lists.h"
#include "platform/store/fields.h"

namespace oneroom {

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kMinutesPerDay = 1440;
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kDaysPerMonth = 28;

// The apartment, the calendar and the cash.
class ChangJingData {
 public:
  static constexpr int MeiNianYueNum = 4;  // months in a year
  // Days of a run, by mode; ZongDay1 is PuTong's.
  static constexpr int ZongDay1 = 224, LongModeDay = 560, JiQiRenDay = 112;
  static constexpr int KunNanDay = 224, TestDay = 224, FuJiaDay = 112;
  static int DaysOf(GameModes mode);
  static constexpr int QingJieYaoQiu = 80;  // cleanliness at which being dirty ends

  void ChangJingChuShiHua() { *this = {}; }  // resets it for a new run

  // The date of a day number; all count from 1.
  static constexpr int YearOf(int day) { return (day - 1) / (MeiNianYueNum * kDaysPerMonth) + 1; }
  static constexpr int MonthOf(int day) { return (day - 1) / kDaysPerMonth % MeiNianYueNum + 1; }
  static constexpr int DayOf(int day) { return day % kDaysPerMonth == 0 ? kDaysPerMonth : day % kDaysPerMonth; }
  static std::string DateText(int day, bool chinese_order);

  int DayNum() const { return dayNum; }
  int Year() const { return YearOf(dayNum); }
  int Month() const { return MonthOf(dayNum); }
  int Day() const { return DayOf(dayNum); }
  bool IsFirstDayOfWeek() const { return dayNum % kDaysPerWeek == 1; }
  bool IsLastDayOfWeek() const { return dayNum % kDaysPerWeek == 0; }
  int MinuteNum() const { return minuteNum; }
  int Hour() const { return minuteNum / kMinutesPerHour; }
  int Minute() const { return minuteNum % kMinutesPerHour; }
  float Money() const { return money; }

  // Rules of the clock, defined there.
  void SetMinuteNum(int value);   // walks to that minute, which may lie past midnight, running each minute's rules
  void SetDayNum(int value);      // runs the day change
  void SetMoney(float value);     // in the game scene: shows and sounds it, counts spending, and below 0 ends the run
  void BuffGengGai(int minutes);  // runs the buff rules
  void KouChuZongShengHuoFei(int months);        // charges the bills
  void BingXiangFoodBaoZhiQiJianShao(int days);  // ages the food
  static std::string GetTimeString(int day);     // DateText in the order of the language setting

  // Electricity (DianFei) and water (ShuiFei), by the minute (MeiFen) or the use; broadband and rent by the month.
  float BingXiangDianFeiMeiFen() const { return BingXiangLevel == 1 ? 0.0027777778f : 0; }
  float ZongHeDianFeiMeiFen() const { return HouseLevel == 1 ? 0.011111111f : 0; }
  float ShowerShuiFeiMeiFen() const { return ShowerLevel == 1 ? 0.3f : 0; }
  float ToiletShuiFei() const { return ToiletLevel == 1 ? 1.5f : 0.1f; }
  int BroadbandFeiMonth() const { return BroadbandLevel == 1 ? 240 : 1; }
  int HouseRent() const;

  // The fridge (BingXiang).
  SharedList<FoodData>& BingXiangList(FoodType type);
  int BingXiangFoodNum() const;
  int BingXiangRongLiang() const;                     // capacity
  int FoodWeiYiIndex() { return ++_FoodWeiYiIndex; }  // each call hands out the next food's id

  void Fields(auto& field) {
    field("dayNum", dayNum, store::Range{1, 1e6});
    field("minuteNum", minuteNum, store::Range{0, kMinutesPerDay - 1});
    field("money", money);
    field("HouseLevel", HouseLevel);
    field("ShuiFei", ShuiFei, store::kAmount);
    field("DianFei", DianFei, store::kAmount);
    field("BedLevel", BedLevel);
    field("ComputerLevel", ComputerLevel);
    field("BingXiangLevel", BingXiangLevel);
    field("ToiletLevel", ToiletLevel);
    field("ShowerLevel", ShowerLevel);
    field("BroadbandLevel", BroadbandLevel);
    field("BingXiangZhuShiList", BingXiangZhuShiList);
    field("BingXiangYinLiaoList", BingXiangYinLiaoList);
    field("BingXiangLingShiList", BingXiangLingShiList);
    field("FoodJinShiDuiLieList", FoodJinShiDuiLieList);
    field("_FoodWeiYiIndex", _FoodWeiYiIndex, store::kCount);
    field("BaoShiSheZhiIndex", BaoShiSheZhiIndex, store::Range{0, 10});
  }

  // Writing these three directly runs no rule: the game goes through their setters.
  int dayNum = 1;
  int minuteNum = 9 * kMinutesPerHour;
  float money = 0;

  float ShuiFei = 0, DianFei = 0;  // owed since the last bill
  int HouseLevel = 1, BedLevel = 1, ComputerLevel = 1, BingXiangLevel = 1;
  int ToiletLevel = 1, ShowerLevel = 1, BroadbandLevel = 1;
  int JieMianSuoNum = 0;  // how many screens are open
  SharedList<FoodData> BingXiangZhuShiList, BingXiangYinLiaoList, BingXiangLingShiList;
  std::vector<int> FoodJinShiDuiLieList;  // the eating queue, by FoodWeiYiIndex
  int BaoShiSheZhiIndex = 0;              // automatic eating starts at ten times this satiety

 private:
  int _FoodWeiYiIndex = 0;
};

}  // namespace oneroom
