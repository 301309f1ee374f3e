#pragma once

#include <array>

#include "core/records/enums.h"

namespace oneroom {

// The attribute points that one stretch of work or practice gives.
struct TiGaoShuXing {
  int& Of(Attribute attribute) {
    return *std::array{&TGRenQi, &TGChuangYi, &TGBianCheng, &TGMeiShu, &TGXieZuo, &TGYinYue}[IndexOf(attribute)];
  }

  // Adds them to the player's bonuses and refreshes the status display; defined with the actions.
  void ZengJiaTGSX();

  int TGBianCheng = 0, TGMeiShu = 0, TGXieZuo = 0, TGYinYue = 0, TGChuangYi = 0, TGRenQi = 0;
};

}  // namespace oneroom
