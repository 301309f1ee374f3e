#pragma once

#include "platform/ordered_map.h"
#include "platform/store/fields.h"

namespace oneroom {

// The statistics of a run.
struct TongJiData {
  void ChuShiHua() { *this = {}; }  // resets it for a new run

  int LvYouZongDays() const;                                                          // days travelled
  bool isLvYouQuGuo(int id) const { return LvYouQuGuoCiShuDic.value_or(id, 0) > 0; }  // has been there

  void Fields(auto& field) {
    field("ZhengCanCiShu", ZhengCanCiShu, store::kCount);
    field("YinLiaoCiShu", YinLiaoCiShu, store::kCount);
    field("KeLeCiShu", KeLeCiShu, store::kCount);
    field("LingShiCiShu", LingShiCiShu, store::kCount);
    field("YunDongTime", YunDongTime, store::kCount);
    field("WanYouXiTime", WanYouXiTime, store::kCount);
    field("YaoQianCiShu", YaoQianCiShu, store::kCount);
    field("ZongShouRu", ZongShouRu);
    field("ZongZhiChu", ZongZhiChu, store::kAmount);
    field("Zhong1DengJiangCiShu", Zhong1DengJiangCiShu, store::kCount);
    field("LvYouQuGuoCiShuDic", LvYouQuGuoCiShuDic, store::kCount);
  }

  int ZhengCanCiShu = 0;                    // meals
  int YinLiaoCiShu = 0;                     // drinks
  int KeLeCiShu = 0;                        // colas among them
  int LingShiCiShu = 0;                     // snacks
  int YunDongTime = 0;                      // hours of exercise
  int WanYouXiTime = 0;                     // hours of games
  int YaoQianCiShu = 0;                     // times the parents were asked for money
  float ZongShouRu = 0;                     // income, less the costs of publishing
  float ZongZhiChu = 0;                     // spending
  int Zhong1DengJiangCiShu = 0;             // first prizes in the lottery
  OrderedMap<int, int> LvYouQuGuoCiShuDic;  // trips to each destination
};

}  // namespace oneroom
