#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "core/records/enums.h"
#include "platform/store/fields.h"

namespace oneroom {

inline constexpr std::array kAllFoodTypes = {FoodType::ZhuShi, FoodType::YinLiao, FoodType::LingShi};

// One item of food.
class FoodData {
 public:
  // Days of shelf life left; below 0 the food has gone off.
  int BaoZhiDay() const { return baoZhiDay; }
  void SetBaoZhiDay(int days) { baoZhiDay = std::clamp(days, -3, 999); }

  float Effect(Need need) const;
  float Effect(Attribute attribute) const;
  std::string GongNengMiaoShu() const;  // the effects as text

  // Eats it, which takes its minutes. A rule of the clock, defined there.
  void ShiYong();

  void Fields(auto& field) {
    field("Type", Type);
    field("ID", ID);
    field("baoZhiDay", baoZhiDay);
    field("EatMinute", EatMinute, store::Range{0, 1440});
    field("syXinQing", syXinQing);
    field("syTiLi", syTiLi);
    field("syBaoShi", syBaoShi);
    field("syQingJie", syQingJie);
    field("syRuCe", syRuCe);
    field("syJianKang", syJianKang);
    field("syRenQi", syRenQi);
    field("syChuangYi", syChuangYi);
    field("syBianCheng", syBianCheng);
    field("syMeiShu", syMeiShu);
    field("syXieZuo", syXieZuo);
    field("syYinYue", syYinYue);
    field("JiaGe", JiaGe, store::kAmount);
    field("FoodWeiYiIndex", FoodWeiYiIndex, store::kCount);
  }

  FoodType Type = FoodType::ZhuShi;
  int ID = 0;
  int EatMinute = 0;
  // What eating it adds to each need and attribute.
  float syXinQing = 0, syTiLi = 0, syBaoShi = 0, syQingJie = 0, syRuCe = 0, syJianKang = 0;
  float syRenQi = 0, syChuangYi = 0, syBianCheng = 0, syMeiShu = 0, syXieZuo = 0, syYinYue = 0;
  float JiaGe = 0;         // price
  int FoodWeiYiIndex = 0;  // unique to this item; the eating queue holds these

 private:
  int baoZhiDay = 0;
};

}  // namespace oneroom
