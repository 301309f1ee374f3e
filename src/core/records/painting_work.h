#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/work_data.h"
#include "platform/store/fields.h"

namespace oneroom {

// A commission, a serial comic, a contest entry, an art book or the art of a game.
class HuiHuaWorkData : public CommissionWork, public Serial {
 public:
  static constexpr auto kCommission = HuiHuaWorkType::JieGao;
  static constexpr auto kSerial = HuiHuaWorkType::ManHuaLianZai;
  static constexpr auto kContestEntry = HuiHuaWorkType::ChaHuaBiSai;
  static constexpr auto kGamePart = HuiHuaWorkType::YouXiMeiShu;

  HuiHuaWorkData() : CommissionWork(/*hours=*/20, /*progress_decimals=*/4) {}

  // A commission.
  bool NengFouJieGao() const;         // the player may accept it
  std::string ShuXingYaoQiu() const;  // the attributes required, as text
  std::string EWaiYaoQiu() const;     // the abilities required, as text

  // A comic.
  void SetZhangJieNum(int chapters);                                        // each added chapter revives the readership
  bool isHuiHuaStart() const { return JiaoBenZhangJieNum >= zhangJieNum; }  // this chapter's script is written
  int YueDuLiangZengLiang() const;                                          // a day's new readers, before chance
  float ShouRuZengLiang(int readers) const;                                 // what that many new readers pay
  float GetManHuaYinShuaJiaGe() const;                                      // the cost of printing a copy
  float GetManHuaLiRun() const;                                             // what a copy sells for

  // An art book.
  float GetHuaJiYinShuaJiaGe() const;
  float GetHuaJiLiRun() const;
  float BenYueZhuTiLiuXingXiShu() const;  // factor for this month's trending themes
  int HuaJiZuiDaXiaoLiang() const;        // the copies the market wants

  // The art of a game.
  int WaiBaoIndex() const;  // the outsourcing tier; 0 if the player makes it
  const std::string& WaiBaoMiaoShu() const { return OutsourcingText(WaiBaoIndex()); }

  void Fields(auto& field) {
    field("JieGaoID", JieGaoID);
    field("WorkType", WorkType);
    field("YQ_RenQi", YQ_RenQi);
    field("YQ_ChuangYi", YQ_ChuangYi);
    field("YQ_MeiShu", YQ_MeiShu);
    field("YQ_XieZuo", YQ_XieZuo);
    TermsFields(field);
    field("LiShiID", LiShiID, store::kCount);
    field("Name", Name);
    field("XieZuoTiCaiList", XieZuoTiCaiList);
    field("zhangJieNum", zhangJieNum, store::kCount);
    field("JiaoBenZhangJieNum", JiaoBenZhangJieNum, store::kCount);
    ReadershipFields(field);
    field("FaBuTimeDay", FaBuTimeDay, store::kCount);
    field("DiYiZhangFaBuTimeDay", DiYiZhangFaBuTimeDay, store::kCount);
    field("JiaoBenXieZuoZhi", JiaoBenXieZuoZhi);
    field("ZuiHouWanChengMeiShuZhi", ZuiHouWanChengMeiShuZhi);
    field("ZuiHouWanChengChuangYiZhi", ZuiHouWanChengChuangYiZhi);
    field("YueDuLiangShuaiJianXiShu", YueDuLiangShuaiJianXiShu);
    field("DuiYingXieZuoWorkDataWeiYiIndex", DuiYingXieZuoWorkDataWeiYiIndex);
    ContestFields(field);
    field("HuiHuaZhuTiList", HuiHuaZhuTiList);
    PrintFields(field);
    field("XiaoLiangJiaCheng", XiaoLiangJiaCheng);
    field("WeiYiIndex", WeiYiIndex);
  }

  HuiHuaWorkType WorkType = HuiHuaWorkType::JieGao;
  int YQ_MeiShu = 0;                         // art required
  int YQ_XieZuo = 0;                         // writing required
  int JiaoBenZhangJieNum = 0;                // chapters whose script is written
  int JiaoBenXieZuoZhi = 0;                  // writing put into the script
  int ZuiHouWanChengMeiShuZhi = 0;           // art put into it
  int DuiYingXieZuoWorkDataWeiYiIndex = -1;  // a comic shares this with its script
  std::vector<int> HuiHuaZhuTiList;          // themes
  float XiaoLiangJiaCheng = 0;               // a thicker art book's sales bonus

 private:
  std::array<Requirement, 2> OwnRequirements() const {
    return {{{Attribute::MeiShu, YQ_MeiShu}, {Attribute::XieZuo, YQ_XieZuo}}};
  }
};

}  // namespace oneroom
