/*
 * Declares the two row types for games: one acts on a work in progress, the other only displays a
 * released one.
 */
#pragma once

#include <memory>

#include "careers/frame/history_row.h"
#include "careers/frame/work_row.h"
#include "careers/programming/screens.h"

namespace oneroom {

class BianChengWorkCellController : public WorkRowOf<BianChengWorkData, BianChengController> {
 public:
  explicit BianChengWorkCellController(const std::shared_ptr<BianChengWorkData>& work);

 private:
  void Describe() override;
  void DianJiChaButton() override;
  void DianJiFaBuButton();
};

class BianChengLiShiCellController : public HistoryRow {
 public:
  explicit BianChengLiShiCellController(const std::shared_ptr<BianChengWorkData>& work);

  void XianShiXinXi() override;

 private:
  // A plain reference, which doesn't keep the record alive by itself; the record must outlive the
  // row's use of it.
  const BianChengWorkData& DataInThis;
};

}  // namespace oneroom
