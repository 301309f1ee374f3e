#pragma once

#include "core/tables/ids.h"

namespace oneroom {

// The market for novels and comics.
struct XieZuoManager {
  static constexpr const auto& TiCaiId = kTiCaiId;  // subjects

  static void SuiJiLiuXingTiCai();  // draws the month's trending subjects
};

}  // namespace oneroom
