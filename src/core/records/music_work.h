#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/work_data.h"
#include "platform/store/fields.h"

namespace oneroom {

// A commission, the music of a game, a stock track, an album or a contest entry.
class YinYueWorkData : public CommissionWork {
 public:
  static constexpr auto kCommission = YinYueWorkType::JieGao;
  static constexpr auto kContestEntry = YinYueWorkType::YinYueBiSai;
  static constexpr auto kGamePart = YinYueWorkType::YouXiPeiYue;

  YinYueWorkData() : CommissionWork(/*hours=*/0, /*progress_decimals=*/4) {}

  // A commission.
  bool NengFouJieGao() const;         // the player may accept it
  std::string ShuXingYaoQiu() const;  // the attributes required, as text
  std::string EWaiYaoQiu() const;     // the abilities required, as text

  float NengLiZuHeXiShu() const;     // factor for the combinations of its styles and themes
  float BenYueLiuXingXiShu() const;  // factor for this month's trends

  // A stock track.
  int GuanTouYinYueZhiLiang() const { return ZuiHouWanChengChuangYi + 2 * ZuiHouWanChengYinYue; }  // quality
  float GuanTouYinYueXiaoShouGaiLv() const;      // the chance that it sells on a day
  int GuanTouYinYueXiaoShouShuLiangDay() const;  // copies sold on such a day, drawn anew by each call

  // An album.
  int YinYueZhuanJiZuiDaXiaoLiang() const;  // the copies the market wants

  // The music of a game.
  int WaiBaoIndex() const;  // the outsourcing tier; 0 if the player makes it
  const std::string& WaiBaoMiaoShu() const { return OutsourcingText(WaiBaoIndex()); }

  void Fields(auto& field) {
    field("JieGaoID", JieGaoID);
    field("WorkType", WorkType);
    field("YQ_RenQi", YQ_RenQi);
    field("YQ_ChuangYi", YQ_ChuangYi);
    field("YQ_YinYue", YQ_YinYue);
    TermsFields(field);
    field("WeiYiIndex", WeiYiIndex);
    field("Name", Name);
    field("LiShiID", LiShiID, store::kCount);
    field("ZuiHouWanChengYinYue", ZuiHouWanChengYinYue);
    field("ZuiHouWanChengChuangYi", ZuiHouWanChengChuangYi);
    field("FaBuTimeDay", FaBuTimeDay, store::kCount);
    field("DanJia", DanJia, store::kCount);
    field("YinYueNengLiList", YinYueNengLiList);
    field("ZongXiaoLiang", ZongXiaoLiangNum, store::kCount);
    ContestFields(field);
    field("KuCunNum", KuCunNum, store::kCount);
    field("isChuBan", isChuBan);
    field("ChuBanDay", ChuBanDay, store::kCount);
  }

  YinYueWorkType WorkType = YinYueWorkType::JieGao;
  int YQ_YinYue = 0;                  // music required
  int ZuiHouWanChengYinYue = 0;       // music put into it
  int ZuiHouWanChengChuangYi = 0;     // creativity put into it
  int DanJia = 0;                     // a stock track's price
  std::vector<int> YinYueNengLiList;  // styles, then themes

 private:
  std::array<Requirement, 1> OwnRequirements() const { return {{{Attribute::YinYue, YQ_YinYue}}}; }
};

}  // namespace oneroom
