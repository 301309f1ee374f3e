/*
 * Declares the four rows of the music career. The rows for works in progress and for the history
 * write their own text, while the offer and publication rows do no more than feed their shared
 * bases from the constructor.
 */
#pragma once

#include <memory>
#include <string>

#include "careers/frame/history_row.h"
#include "careers/frame/offer_row.h"
#include "careers/frame/publication.h"
#include "careers/frame/work_row.h"
#include "careers/music/screens.h"

namespace oneroom {

// The stock track form uses it too, so a price reads the same before and after the track is
// started.
std::string TrackPrice(int price);

class YinYueWorkCellController : public WorkRowOf<YinYueWorkData, YinYueController> {
 public:
  explicit YinYueWorkCellController(const std::shared_ptr<YinYueWorkData>& work);

 private:
  void Describe() override;
  void DianJiChaButton() override;
};

class YinYueLiShiCellController : public HistoryRow {
 public:
  explicit YinYueLiShiCellController(const std::shared_ptr<YinYueWorkData>& work);

  void XianShiXinXi() override;

 private:
  // A reference, not a copy, so the work must outlive the row.
  const YinYueWorkData& DataInThis;
};

struct YinYueJieGaoCellController : OfferRow<YinYueWorkData> {
  explicit YinYueJieGaoCellController(const std::shared_ptr<YinYueWorkData>& offer);
};

struct YinYueChuBanCellController : PublicationRow {
  explicit YinYueChuBanCellController(const std::shared_ptr<YinYueWorkData>& work);
};

}  // namespace oneroom
