#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/records/enums.h"
#include "platform/store/fields.h"

// What the works of the four careers have in common. Each career's record adds its own fields and save keys.
namespace oneroom {

class ReadCSV;

// Any work.
class WorkData {
 public:
  int ShengYuGongZuoTime() const { return std::max(Time - YiGongZuoTime, 0); }  // hours left
  int DanCiGongZuoTime() const { return std::min(ShengYuGongZuoTime(), 4); }    // hours of the next action
  float JinDu() const;                                                          // progress, 0 to 1
  bool IsDone() const { return YiGongZuoTime >= Time; }

  // A commission's pay, or what the work has earned. It reads rounded to two decimals.
  float Money() const;
  void SetMoney(float value) { money = value; }

  std::string Name;       // as the player typed it: show it through Literal
  int Time;               // hours needed; for a serial, by each chapter
  int YiGongZuoTime = 0;  // hours worked
  int LiShiID = 0;        // ties a serial to its copy in the history
  int FaBuTimeDay = 0;    // day of the latest release
  int WeiYiIndex = 0;     // shared by the four works that make one game

 protected:
  WorkData(int hours, int progress_decimals) : Time(hours), progress_decimals_(progress_decimals) {}

  float money = 0;

 private:
  int progress_decimals_;
};

// A work of writing, painting or music, which may be a contest entry or be printed.
class PrintableWork : public WorkData {
 public:
  HuoJiangQingKuang HuoJiangQingKuangNow = HuoJiangQingKuang::WeiHuoJiang;
  int HuoDongIndex = 0;  // edition of the contest it was made for

  bool isChuBan = false;     // published in print
  int ChuBanDay = 0;         // day of that
  int KuCunNum = 0;          // copies in the warehouse
  int ZongXiaoLiangNum = 0;  // copies sold

 protected:
  using WorkData::WorkData;

  void ContestFields(auto& field) {
    field("HuoJiangQingKuangNow", HuoJiangQingKuangNow);
    field("HuoDongIndex", HuoDongIndex, store::kCount);
  }
  void PrintFields(auto& field) {
    field("KuCunNum", KuCunNum, store::kCount);
    field("ZongXiaoLiangNum", ZongXiaoLiangNum, store::kCount);
    field("isChuBan", isChuBan);
    field("ChuBanDay", ChuBanDay, store::kCount);
  }
};

// A work of painting or music, which may be a commission.
class CommissionWork : public PrintableWork {
 public:
  int PeiKuan() const;  // the penalty for not delivering

  int JieGaoID = 0;                // row of the commission table
  int YQ_RenQi = 0;                // popularity required
  int YQ_ChuangYi = 0;             // creativity required
  std::vector<int> NengLiXuQiuID;  // abilities required
  int WeiYueBeiShu = 0;            // the penalty as a multiple of the pay
  int TG_RenQi = 0;                // popularity gained
  int JiaoGaoTime = 0;             // days to the deadline; -1 once it has passed

 protected:
  using PrintableWork::PrintableWork;

  void TermsFields(auto& field) {
    field("Time", Time, store::kCount);
    field("YiGongZuoTime", YiGongZuoTime, store::kCount);
    field("WeiYueBeiShu", WeiYueBeiShu, store::kCount);
    field("TG_RenQi", TG_RenQi);
    field("NengLiXuQiuID", NengLiXuQiuID);
    field("money", money);
    field("JiaoGaoTime", JiaoGaoTime);
  }

  struct Requirement {
    Attribute attribute;
    int total;
  };

  // Each takes the requirements or abilities of the career, and adds what all commissions have.
  bool IsQualified(std::span<const Requirement> own, std::span<const int> unlocked) const;
  std::string AttributeRequirementText(std::span<const Requirement> own) const;
  std::string AbilityRequirementText(const ReadCSV& names, std::span<const int> unlocked) const;
};

// The side of a novel or a comic that comes out chapter by chapter.
class Serial {
 public:
  int ZhangJieNum() const { return zhangJieNum; }  // chapters; an art book's pages

  // Abandoned. Setting it costs popularity in proportion to the readers.
  bool isQiKeng() const { return _isQiKeng; }
  void SetIsQiKeng(bool abandoned);

  float TiCaiZuHeXiShu() const;      // factor for its subjects' combinations
  float BenYueLiuXingXiShu() const;  // factor for this month's trending subjects

  std::vector<int> XieZuoTiCaiList;    // subjects
  std::int64_t YueDuLiang = 0;         // readers
  bool isFuFei = false;                // readers pay
  bool isWanJie = false;               // finished
  int DiYiZhangFaBuTimeDay = 0;        // day of the first chapter
  float YueDuLiangShuaiJianXiShu = 1;  // scales new readers; it decays daily, and chapters revive it
  int ZuiHouWanChengChuangYiZhi = 0;   // creativity put into it

 protected:
  void ReadershipFields(auto& field) {
    field("YueDuLiang", YueDuLiang);
    field("isFuFei", isFuFei);
    field("isWanJie", isWanJie);
    field("_isQiKeng", _isQiKeng);
  }

  void SetChapters(int chapters, float revival_per_chapter);
  int ReaderGain(float appeal) const;
  float ReaderIncome(int readers, float price) const;

  int zhangJieNum = 1;
  bool _isQiKeng = false;
};

// 1, and `step` more for each trending id that is among the chosen ones.
float TrendFactor(std::span<const int> trending, std::span<const int> chosen, float step);

// The name of an outsourcing tier, 1 to 3; "none" for any other.
const std::string& OutsourcingText(int tier);

}  // namespace oneroom
