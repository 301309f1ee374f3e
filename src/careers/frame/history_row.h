#pragma once

#include <string_view>

#include "careers/frame/work_card.h"

namespace oneroom {

// A work of the history: what it is, how it has done, and when it came out.
class HistoryRow : public WorkCard {
 protected:
  using WorkCard::WorkCard;

  void Describe(std::string_view what, std::string_view result, int date_label);
  void DescribeSerial(const Serial& serial);
  void DescribeContestEntry(const PrintableWork& entry, int contest_name_row);

 private:
  ui::Text MiaoShu2Text{this, "MiaoShu2Text"};
  ui::Text MiaoShu3Text{this, "MiaoShu3Text"};
};

}  // namespace oneroom
