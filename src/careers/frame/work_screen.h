#pragma once

#include <memory>
#include <string>
#include <utility>

#include "careers/frame/career_screen.h"
#include "core/actions/action_driver.h"
#include "core/panels/prompt.h"

namespace oneroom {

// What a career's screen does with its own kind of work on behalf of the rows.
template <class Work>
class WorkScreen : public CareerScreen {
 public:
  void GongZuo(const std::shared_ptr<Work>& work) {
    const int hours = work->DanCiGongZuoTime();
    if (LeaveForWork(hours)) (XingDongController::GetInstance().*start_action_)(hours, work, Gains());
  }

  // The work waits for the answer, which comes back as QuXiaoWork or the screen's WanJieWork.
  void Ask(const std::shared_ptr<Work>& work, std::string_view question, QueRenIndex index) {
    asked_about_ = work;
    AskToConfirm(question, index);
  }

  void CancelNow(const std::shared_ptr<Work>& work) {
    asked_about_ = work;
    QuXiaoWork();
  }

  // Cancel is the career's own, in its works.h.
  void QuXiaoWork() {
    Confirm([](const Work& work) { Cancel(work); });
  }

 protected:
  using StartAction = void (XingDongController::*)(int hours, std::shared_ptr<Work> work, TiGaoShuXing gains);

  WorkScreen(const std::string& name, int title, const CareerOf<Work>& career, StartAction start_action)
      : CareerScreen(name, title, career), career_(career), start_action_(start_action) {}

  // A work that has left its list since the question was asked is let be.
  void Confirm(void (*operation)(const Work&)) {
    if (const auto work = std::exchange(asked_about_, nullptr); career_.Holds(work)) operation(*work);
    Refresh();
  }

 private:
  const CareerOf<Work>& career_;
  StartAction start_action_;
  std::shared_ptr<Work> asked_about_;
};

}  // namespace oneroom
