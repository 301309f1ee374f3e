/*
 * Shows one commission with a button to accept it; the constructor is protected, so a derived row
 * supplies the look and the career's Commissions.
 */
#pragma once

#include <memory>

#include "careers/frame/commissions.h"
#include "careers/frame/work_card.h"

namespace oneroom {

// A commission on offer.
template <class Work>
class OfferRow : public WorkCard {
 public:
  void XianShiXinXi() final;

 protected:
  OfferRow(const Commissions<Work>& commissions, std::shared_ptr<Work> offer, const WorkLook& look);

 private:
  void DianJiJieGao();

  // Only a reference, so the Commissions must outlive the row.
  const Commissions<Work>& commissions_;
  std::shared_ptr<Work> DataInThis;
  ui::Button JieGaoButton;
};

}  // namespace oneroom
