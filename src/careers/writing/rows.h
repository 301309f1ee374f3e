/*
 * Declares the writing career's three kinds of row: one that acts on a current work, one for the
 * history and one for publication.
 */
#pragma once

#include <memory>

#include "careers/frame/history_row.h"
#include "careers/frame/publication.h"
#include "careers/frame/work_row.h"
#include "careers/writing/screens.h"

namespace oneroom {

class XieZuoWorkCellController : public WorkRowOf<XieZuoWorkData, XieZuoController> {
 public:
  explicit XieZuoWorkCellController(const std::shared_ptr<XieZuoWorkData>& work);

 private:
  // Runs a different branch for each WorkType, so a new kind of writing needs its own case here.
  void Describe() override;
  void DianJiGongZuo() override;
  void DianJiChaButton() override;
  void DianJiFaBuButton();
  void DianJiWanJieButton();
};

class XieZuoLiShiCellController : public HistoryRow {
 public:
  explicit XieZuoLiShiCellController(const std::shared_ptr<XieZuoWorkData>& work);

  void XianShiXinXi() override;

 private:
  // Refers to the record without sharing ownership, so it must not be used after the record is
  // gone.
  const XieZuoWorkData& DataInThis;
};

struct XieZuoChuBanCellController : PublicationRow {
  explicit XieZuoChuBanCellController(const std::shared_ptr<XieZuoWorkData>& work);
};

}  // namespace oneroom
