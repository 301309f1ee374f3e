#pragma once

#include "core/records/work_data.h"
#include "platform/store/fields.h"

namespace oneroom {

// A novel, a comic's script, a contest entry or the design of a game.
class XieZuoWorkData : public PrintableWork, public Serial {
 public:
  static constexpr auto kSerial = XieZuoWorkType::XiaoShuo;
  static constexpr auto kContestEntry = XieZuoWorkType::DuanPianXiaoShuoBiSai;
  static constexpr auto kGamePart = XieZuoWorkType::YouXiSheJi;

  XieZuoWorkData() : PrintableWork(/*hours=*/8, /*progress_decimals=*/3) {}

  void SetZhangJieNum(int chapters);  // each added chapter revives the readership

  int YueDuLiangZengLiang() const;           // a day's new readers, before chance
  float ShouRuZengLiang(int readers) const;  // what that many new readers pay
  float GetYinShuaJiaGe() const;             // the cost of printing a copy
  float GetLiRun() const;                    // what a copy sells for

  void Fields(auto& field) {
    field("LiShiID", LiShiID, store::kCount);
    field("Name", Name);
    field("WorkType", WorkType);
    field("XieZuoTiCaiList", XieZuoTiCaiList);
    field("zhangJieNum", zhangJieNum, store::kCount);
    ReadershipFields(field);
    field("Time", Time, store::kCount);
    field("YiGongZuoTime", YiGongZuoTime, store::kCount);
    field("money", money);
    field("FaBuTimeDay", FaBuTimeDay, store::kCount);
    field("DiYiZhangFaBuTimeDay", DiYiZhangFaBuTimeDay, store::kCount);
    field("YueDuLiangShuaiJianXiShu", YueDuLiangShuaiJianXiShu);
    field("ZuiHouWanChengChuangYiZhi", ZuiHouWanChengChuangYiZhi);
    field("ZuiHouWanChengXieZuoZhi", ZuiHouWanChengXieZuoZhi);
    field("DuiYingHuiHuaWorkDataWeiYiIndex", DuiYingHuiHuaWorkDataWeiYiIndex);
    ContestFields(field);
    PrintFields(field);
    field("WeiYiIndex", WeiYiIndex);
  }

  XieZuoWorkType WorkType = XieZuoWorkType::XiaoShuo;
  int ZuiHouWanChengXieZuoZhi = 0;           // writing put into it
  int DuiYingHuiHuaWorkDataWeiYiIndex = -1;  // a script shares this with its comic
};

}  // namespace oneroom
