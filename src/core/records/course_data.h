#pragma once

#include <array>
#include <span>
#include <string>

#include "core/records/enums.h"
#include "platform/store/fields.h"

namespace oneroom {

// An online course and the progress made in it.
struct KeChengData {
  // Values of YouXianJi: bought courses lead their page, and finished ones close it.
  static constexpr int kBought = -1;
  static constexpr int kStudied = 99999;
  static constexpr int kJumped = 999999;

  // Of the whole course; 0 for popularity, which no course asks for or teaches.
  float Requirement(Attribute attribute) const;
  float Gain(Attribute attribute) const;

  int XueXiZongTimeHour() const { return XueXiZongTimeMin / 60; }
  int ShengYuXueXiTimeHour() const;  // hours left, rounded: half an hour left counts as none
  bool IsFinished() const { return ShengYuXueXiTimeHour() <= 0; }
  int DanCiXueXiTime() const;                     // hours of the next study block
  float XueXiJinDu() const;                       // progress to three decimals, not capped at 1
  float NowTGShuXing(Attribute attribute) const;  // the gain earned so far

  bool isDaDaoYaoQiu() const;        // the player may study it
  std::string XueXiYaoQiu() const;   // the requirements as text
  std::string ShuXingTiGao() const;  // the gains as text

  void Fields(auto& field) {
    field("Type", Type);
    field("ID", ID);
    field("XueXiZongTimeMin", XueXiZongTimeMin, store::Range{1, 1e6});
    field("YiXueXiTimeMin", YiXueXiTimeMin, store::kCount);
    field("isGouMai", isGouMai);
    field("YouXianJi", YouXianJi);
    field("YQ_ChuangYi", YQ_ChuangYi);
    field("YQ_BianCheng", YQ_BianCheng);
    field("YQ_MeiShu", YQ_MeiShu);
    field("YQ_XieZuo", YQ_XieZuo);
    field("YQ_YinYue", YQ_YinYue);
    field("QianZhiKeCheng", QianZhiKeCheng);
    field("TG_ChuangYi", TG_ChuangYi);
    field("TG_BianCheng", TG_BianCheng);
    field("TG_MeiShu", TG_MeiShu);
    field("TG_XieZuo", TG_XieZuo);
    field("TG_YinYue", TG_YinYue);
    field("JiaGe", JiaGe, store::Range{0, 1e8});
  }

  KeChengType Type = KeChengType::BianCheng;
  int ID = 0;
  int XueXiZongTimeMin = 1;  // minutes of the whole course
  int YiXueXiTimeMin = 0;    // minutes studied
  bool isGouMai = false;     // bought
  int YouXianJi = 0;         // lower ones are listed first
  // Totals required (YaoQiu); they do not count if there is a prerequisite.
  float YQ_ChuangYi = 0, YQ_BianCheng = 0, YQ_MeiShu = 0, YQ_XieZuo = 0, YQ_YinYue = 0;
  int QianZhiKeCheng = 0;  // the prerequisite course, or 0
  // Gains (TiGao).
  float TG_ChuangYi = 0, TG_BianCheng = 0, TG_MeiShu = 0, TG_XieZuo = 0, TG_YinYue = 0;
  float JiaGe = 0;  // price
};

inline constexpr std::array kAllKeChengTypes = {KeChengType::BianCheng, KeChengType::MeiShu, KeChengType::YinYue,
                                                KeChengType::ZongHe};

std::span<const int> KeChengIds(KeChengType type);

// A course as the table has it: not bought, not begun.
KeChengData GetKeChengGameConfig(KeChengType type, int id);

// Sorts the courses on offer by the priority in the player's records, then by price. It follows every change of one.
void KeChengListPaiXu();

}  // namespace oneroom
