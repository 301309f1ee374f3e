#pragma once

#include <string>
#include <vector>

#include "core/records/course_data.h"
#include "core/records/food_data.h"
#include "core/records/lists.h"
#include "core/records/music_work.h"
#include "core/records/painting_work.h"
#include "platform/store/fields.h"

namespace oneroom {

// What the world has on offer, the feed, and the automation (ZiDong) switches.
class WorldData {
 public:
  static constexpr int CaiPiaoWeiShu = 5;                  // digits of a lottery number
  static constexpr int ZiDongYunDongJianKangXiaXian = 10;  // health below which automatic exercise starts
  static constexpr int ZiDongYunDongTimeHour = 2;          // and how long it lasts
  static constexpr int ZiDongShuiJiaoTiLiXiaXian = 1;      // stamina at which automatic sleep starts
  static constexpr int ZiDongSaveShuiMianCiShu = 15;       // full sleeps between automatic saves
  static int ZiDongShuiJiaoTimeHour();                     // hours of a full sleep

  // A meal of the meal plan: its price, minutes and attribute points, and the satiety at which it is served.
  static constexpr int TaoCanJiHuaDanJia = 70, TaoCanJiHuaTime = 20;
  static constexpr int TaoCanJiHuaTiGaoShuXing = 8, TaoCanJiHuaXiaXian = 10;

  void ChuShiHua() { *this = {}; }  // resets it for a new run

  SharedList<FoodData>& WaiMaiList(FoodType type);
  SharedList<KeChengData>& WangKeList(KeChengType type);
  void QingKongWaiMaiList();  // empties the takeout menu
  void QingKongWangKeList();  // empties the courses on offer

  int WeiYiIndex();                    // each call hands out the next id that links works
  void ShengChengBenQiCaiPiaoShuZi();  // draws the lottery's digits

  void Fields(auto& field) {
    field("WaiMaiZhuShiList", WaiMaiZhuShiList);
    field("WaiMaiYinLiaoList", WaiMaiYinLiaoList);
    field("WaiMaiLingShiList", WaiMaiLingShiList);
    field("WangKeBianChengList", WangKeBianChengList);
    field("WangKeMeiShuList", WangKeMeiShuList);
    field("WangKeYinYueList", WangKeYinYueList);
    field("WangKeZongHeList", WangKeZongHeList);
    field("HuiHuaJieGaoList", HuiHuaJieGaoList);
    field("MeiShuLiuXingZhuTiList", MeiShuLiuXingZhuTiList);
    field("XieZuoLiuXingTiCaiList", XieZuoLiuXingTiCaiList);
    field("YinYueJieGaoList", YinYueJieGaoList);
    field("YinYueLiuXingList", YinYueLiuXingList);
    field("BianChengLiuXingYuanSuList", BianChengLiuXingYuanSuList);
    field("XiaoXiStringList", XiaoXiStringList);
    field("_WeiYiIndex", _WeiYiIndex, store::kCount);
    field("BenQiKaiJiangNumList", BenQiKaiJiangNumList, store::Range{0, 9});
    field("isZiDongXiZao", isZiDongXiZao);
    field("isZiDongYunDong", isZiDongYunDong);
    field("isTaoCanJiHua", isTaoCanJiHua);
    field("isZiDongSave", isZiDongSave);
    field("isZiDongShuiJiao", isZiDongShuiJiao);
  }

  // On offer: takeout, online courses and commissions.
  SharedList<FoodData> WaiMaiZhuShiList, WaiMaiYinLiaoList, WaiMaiLingShiList;
  SharedList<KeChengData> WangKeBianChengList, WangKeMeiShuList, WangKeYinYueList, WangKeZongHeList;
  SharedList<HuiHuaWorkData> HuiHuaJieGaoList;
  SharedList<YinYueWorkData> YinYueJieGaoList;

  // This month's trends (LiuXing) in painting, writing, music and games.
  std::vector<int> MeiShuLiuXingZhuTiList, XieZuoLiuXingTiCaiList, YinYueLiuXingList, BianChengLiuXingYuanSuList;

  std::vector<std::string> XiaoXiStringList;  // the feed, oldest first
  std::vector<int> BenQiKaiJiangNumList;      // the digits of the latest lottery draw

  bool isZiDongXiZao = false;     // automatic shower
  bool isZiDongYunDong = false;   // automatic exercise
  bool isZiDongShuiJiao = false;  // automatic sleep
  bool isZiDongSave = false;      // automatic saving
  bool isTaoCanJiHua = false;     // meal plan
  bool YunDongSuo = false;        // an automatic exercise is running
  int DangQianShuiMianCiShu = 0;  // full sleeps since the last automatic save

 private:
  int _WeiYiIndex = 0;
};

}  // namespace oneroom
