#pragma once

#include <memory>
#include <string>

#include "careers/frame/history_row.h"
#include "careers/frame/offer_row.h"
#include "careers/frame/publication.h"
#include "careers/frame/work_row.h"

namespace oneroom {

std::string TrackPrice(int price);

class YinYueWorkCellController : public WorkRow {
 public:
  explicit YinYueWorkCellController(const std::shared_ptr<YinYueWorkData>& work);

 private:
  void Describe() override;
  void DianJiGongZuo() override;
  void DianJiChaButton() override;

  std::shared_ptr<YinYueWorkData> DataInThis;
};

class YinYueLiShiCellController : public HistoryRow {
 public:
  explicit YinYueLiShiCellController(const std::shared_ptr<YinYueWorkData>& work);

  void XianShiXinXi() override;

 private:
  const YinYueWorkData& DataInThis;
};

struct YinYueJieGaoCellController : OfferRow<YinYueWorkData> {
  explicit YinYueJieGaoCellController(const std::shared_ptr<YinYueWorkData>& offer);
};

struct YinYueChuBanCellController : PublicationRow {
  explicit YinYueChuBanCellController(const std::shared_ptr<YinYueWorkData>& work);
};

}  // namespace oneroom
