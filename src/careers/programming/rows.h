#pragma once

#include <memory>

#include "careers/frame/history_row.h"
#include "careers/frame/work_row.h"

namespace oneroom {

class BianChengWorkCellController : public WorkRow {
 public:
  explicit BianChengWorkCellController(const std::shared_ptr<BianChengWorkData>& work);

 private:
  void Describe() override;
  void DianJiGongZuo() override;
  void DianJiChaButton() override;
  void DianJiFaBuButton();

  std::shared_ptr<BianChengWorkData> DataInThis;
};

class BianChengLiShiCellController : public HistoryRow {
 public:
  explicit BianChengLiShiCellController(const std::shared_ptr<BianChengWorkData>& work);

  void XianShiXinXi() override;

 private:
  const BianChengWorkData& DataInThis;
};

}  // namespace oneroom
