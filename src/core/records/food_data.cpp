/*
 * Looks up a food's effects by need or attribute and joins them into one text, needs first.
 */
#include "core/records/food_data.h"

#include "core/records/effect_texts.h"

namespace oneroom {

float FoodData::Effect(Need need) const {
  // The array must keep the order of Need, whose number picks the element: BaoShi is 2, so it
  // gives syBaoShi.
  return std::array{syXinQing, syTiLi, syBaoShi, syQingJie, syRuCe, syJianKang}[IndexOf(need)];
}

float FoodData::Effect(Attribute attribute) const {
  // The same rule holds here for the order of Attribute.
  return std::array{syRenQi, syChuangYi, syBianCheng, syMeiShu, syXieZuo, syYinYue}[IndexOf(attribute)];
}

std::string FoodData::GongNengMiaoShu() const {
  std::string text;
  for (const Need need : kAllNeeds) text += ChangeItem(NameOf(need), Effect(need));
  for (const Attribute attribute : kAllAttributes) text += ChangeItem(NameOf(attribute), Effect(attribute));
  return text;
}

}  // namespace oneroom
