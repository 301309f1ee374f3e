#pragma once

namespace oneroom {

// The standing of a player in a battle game. No screen or save uses it.
struct ZhanLiWangData {
  static constexpr int kPowerPerLevel = 100;
  static constexpr int kStartingRank = 50000;

  void ChuShiHua() {  // starts over; what was paid in stays
    *this = {.Level = 1, .ChongZhiNum = ChongZhiNum, .JingJiChangPaiMingNum = kStartingRank};
  }
  int ZongZhanLi() const { return ZhanLi_Other + kPowerPerLevel * Level; }  // total power

  int ZhanLi_Other = 0;  // power beyond the level's
  int Level = 0;
  int JinBiNum = 0;               // coins
  int BaoShiNum = 0;              // gems
  int ChongZhiNum = 0;            // paid in
  int DangQianJingYanNum = 0;     // experience
  int JingJiChangPaiMingNum = 0;  // rank in the arena
};

}  // namespace oneroom
