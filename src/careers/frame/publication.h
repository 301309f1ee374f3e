#pragma once

#include <memory>
#include <string>

#include "careers/frame/work_card.h"

namespace oneroom {

// How a work is printed.
struct Edition {
  std::string terms;  // its size, and the cost and price of a copy
  float unit_cost;
  int print_label;  // Game_UI
};

Edition BookEdition(const std::string& size, float unit_cost, float price);

// A work that can be published (ChuBan), and then printed and destroyed in runs.
class PublicationRow : public WorkCard {
 public:
  void XianShiXinXi() final;

 protected:
  PublicationRow(std::shared_ptr<PrintableWork> work, WorkLook look, Edition edition);

 private:
  void DianJiChuBan();
  void DianJiYinShua();
  void DianJiXiaoHui();

  std::shared_ptr<PrintableWork> DataInThis;
  Edition edition_;
  ui::Text ChuBanDayText{this, "ChuBanDayText"};
  ui::Button ChuBanButton;
  ui::Button YinShuaButton;
  ui::Button XiaoHuiButton;
};

// The head of a publication tab: a row of Game_UI with the fee, the size of a run and the chapters needed.
std::string PublicationTerms(int label, int chapters_needed = 0);

}  // namespace oneroom
