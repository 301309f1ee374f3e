/*
 * Declares the painting career's rows. The row for works in progress has the most to do, since a
 * comic can also be published and finished from it; the offer and publication rows only prepare
 * what their bases need.
 */
#pragma once

#include <memory>

#include "careers/frame/history_row.h"
#include "careers/frame/offer_row.h"
#include "careers/frame/publication.h"
#include "careers/frame/work_row.h"
#include "careers/painting/screens.h"

namespace oneroom {

class HuiHuaWorkCellController : public WorkRowOf<HuiHuaWorkData, HuiHuaController> {
 public:
  explicit HuiHuaWorkCellController(const std::shared_ptr<HuiHuaWorkData>& work);

 private:
  void Describe() override;
  void DianJiChaButton() override;
  // This and the next are not overrides: the constructor ties them to their buttons.
  void DianJiFaBuButton();
  void DianJiWanJieButton();
};

class MeiShuLiShiCellController : public HistoryRow {
 public:
  explicit MeiShuLiShiCellController(const std::shared_ptr<HuiHuaWorkData>& work);

  void XianShiXinXi() override;

 private:
  // Bound to the work itself, which must therefore outlive the row.
  const HuiHuaWorkData& DataInThis;
};

struct MeiShuJieGaoCellController : OfferRow<HuiHuaWorkData> {
  explicit MeiShuJieGaoCellController(const std::shared_ptr<HuiHuaWorkData>& offer);
};

struct MeiShuChuBanCellController : PublicationRow {
  explicit MeiShuChuBanCellController(const std::shared_ptr<HuiHuaWorkData>& work);
};

}  // namespace oneroom
