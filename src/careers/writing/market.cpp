/*
 * Draws the trending subjects for writing from the shared subject ids.
 */
#include "careers/writing/market.h"

#include "careers/frame/career.h"

namespace oneroom {

void XieZuoManager::SuiJiLiuXingTiCai() { kWriting.DrawTrends(TiCaiId); }

}  // namespace oneroom
