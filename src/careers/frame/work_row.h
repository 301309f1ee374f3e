#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "careers/frame/work_card.h"
#include "core/panels/confirmation_index.h"

namespace oneroom {

// A work in progress, with its progress and the buttons to work on it, release it, finish it and cancel it.
class WorkRow : public WorkCard {
 public:
  void XianShiXinXi() final;

 protected:
  WorkRow(std::shared_ptr<const WorkData> work, const WorkLook& look);

  // Writes the description. Unless it says otherwise, the row offers to work while hours are left, and to cancel.
  virtual void Describe() = 0;
  virtual void DianJiGongZuo() = 0;
  virtual void DianJiChaButton() = 0;  // cancel

  void DescribeCommission(const CommissionWork& work);
  void DescribeContestEntry(int contest_name_row);
  void DescribeSerial(const Serial& serial, std::optional<int> chapters_scripted);
  void DescribeArtOrMusicOfGame(bool is_outsourced, const std::string& tier_name);
  void OfferChapter(bool can_finish, int finish_tip);  // to release it once it is done, or to finish with it
  void WaitFor(bool is_ready, int tip);                // no work until another career has done its share

  ui::Button GongZuoButton;
  ui::Button FaBuButton;
  ui::Button WanJieButton;
  ui::Button QuXiaoButton;
  ui::Text GongZuoTips{this, "GongZuoTips"};  // what the work is waiting for, if anything

 private:
  ui::Text DanCiWorkTimeText{this, "DanCiWorkTimeText"};
  ui::Text JinDuText{this, "JinDuText"};
  ui::Image JinDuTiao{this, "JinDuTiao"};
};

// The row of one career's work. It hands the work to that career's screen.
template <class Work, class Screen>
class WorkRowOf : public WorkRow {
 protected:
  WorkRowOf(const std::shared_ptr<Work>& work, const WorkLook& look) : WorkRow(work, look), DataInThis(work) {}

  void DianJiGongZuo() override { Screen::GetInstance().GongZuo(DataInThis); }
  void Ask(std::string_view question, QueRenIndex index) const {
    Screen::GetInstance().Ask(DataInThis, question, index);
  }
  void CancelNow() const { Screen::GetInstance().CancelNow(DataInThis); }

  std::shared_ptr<Work> DataInThis;
};

}  // namespace oneroom
