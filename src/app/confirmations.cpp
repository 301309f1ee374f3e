#include "core/hooks.h"
#include "services/courses/course_screen.h"

namespace oneroom::hooks {

void RunConfirmed(QueRenIndex index) {
  switch (index) {
    case QueRenIndex::Wu:
      break;
    case QueRenIndex::JiaRuWangKe:
      WangKeController::GetInstance().ZhiJieJiaRuKeCheng();
      break;
    default:  // TODO(everyone): a case for each member, then remove this.
      break;
  }
}

}  // namespace oneroom::hooks
