#pragma once

#include <vector>

#include "core/records/work_data.h"
#include "platform/store/fields.h"

namespace oneroom {

// The hours that a game of some scale takes, in one discipline and in all four, before its types weigh in.
int GetBuTongGuiMoBuTongShuXingTime(GuiMo scale, YouXiZhanBiType discipline);
int GetBuTongGuiMoZongTime(GuiMo scale);

// The program of a game, which also stands for the whole project.
class BianChengWorkData : public WorkData {
 public:
  static constexpr auto kGamePart = BianChengWorkType::YouXiChengXu;

  BianChengWorkData() : WorkData(/*hours=*/0, /*progress_decimals=*/4) {}

  float YouXiZhiLiang() const;                   // quality
  int JiChuXiaoLiang() const;                    // a day's sales, before decay and chance
  float BenYueYuanSuLiuXingXiShu() const;        // factor for this month's trending elements
  float YuanSuZuHeXiShu() const;                 // factor for its elements' combinations
  float YouXiGongZuoLiangRenQiJiaCheng() const;  // factor on the popularity it brings, for the work it took

  void Fields(auto& field) {
    field("WorkType", WorkType);
    field("money", money);
    field("Time", Time, store::kCount);
    field("YiGongZuoTime", YiGongZuoTime, store::kCount);
    field("LiShiID", LiShiID, store::kCount);
    field("Name", Name);
    field("YouXiLeiXingList", YouXiLeiXingList);
    field("YouXiYuanSuList", YouXiYuanSuList);
    field("FaBuTimeDay", FaBuTimeDay, store::kCount);
    field("DanJia", DanJia);
    field("EWaiXiaoLiang", EWaiXiaoLiang);
    field("ZhenShiXiaoLiang", ZhenShiXiaoLiang);
    field("XiaoLiangShuaiJianXiShu", XiaoLiangShuaiJianXiShu);
    field("WeiYiIndex", WeiYiIndex);
    field("YouXiGuiMo", YouXiGuiMo);
    field("ZuiHouWanChengMeiShu", ZuiHouWanChengMeiShu);
    field("ZuiHouWanChengChuangYi", ZuiHouWanChengChuangYi);
    field("ZuiHouWanChengXieZuo", ZuiHouWanChengXieZuo);
    field("ZuiHouWanChengYinYue", ZuiHouWanChengYinYue);
    field("ZuiHouWanChengBianCheng", ZuiHouWanChengBianCheng);
    field("MeiShuZhanBi", MeiShuZhanBi, store::kAmount);
    field("YinYueZhanBi", YinYueZhanBi, store::kAmount);
    field("BianChengZhanBi", BianChengZhanBi, store::kAmount);
    field("SheJiZhanBi", SheJiZhanBi, store::kAmount);
    field("MeiShuWaiBao", MeiShuWaiBao, store::Range{0, 3});
    field("YinYueWaiBao", YinYueWaiBao, store::Range{0, 3});
  }

  BianChengWorkType WorkType = BianChengWorkType::YouXiChengXu;
  std::vector<int> YouXiLeiXingList;  // types
  std::vector<int> YouXiYuanSuList;   // elements
  GuiMo YouXiGuiMo = GuiMo::Xiao;
  int DanJia = 0;                     // price; 0 or less is free
  int EWaiXiaoLiang = 0;              // only stored
  int ZhenShiXiaoLiang = 0;           // copies sold
  float XiaoLiangShuaiJianXiShu = 1;  // scales sales, and decays daily
  // The attributes put into it, each taken when its discipline was finished.
  int ZuiHouWanChengMeiShu = 0, ZuiHouWanChengChuangYi = 0, ZuiHouWanChengXieZuo = 0;
  int ZuiHouWanChengYinYue = 0, ZuiHouWanChengBianCheng = 0;
  // The weight of each discipline in its quality.
  float MeiShuZhanBi = 0, YinYueZhanBi = 0, BianChengZhanBi = 0, SheJiZhanBi = 0;
  // The outsourcing tier of its art and its music; 0 if the player makes it.
  int MeiShuWaiBao = 0, YinYueWaiBao = 0;
};

}  // namespace oneroom
