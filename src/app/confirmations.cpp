#include "core/hooks.h"
#include "events/illness.h"
#include "services/courses/course_screen.h"

namespace oneroom::hooks {

void RunConfirmed(QueRenIndex index) {
  switch (index) {
    case QueRenIndex::Wu:
      break;
    case QueRenIndex::QuYiYuanKanXiaoBing:
      KanBing(BuffType::XiaoBing);
      break;
    case QueRenIndex::QuYiYuanKanDaBing:
      KanBing(BuffType::DaBing);
      break;
    case QueRenIndex::QuYiYuanKanBingRuGaoHuang:
      KanBing(BuffType::BingRuGaoHuang);
      break;
    case QueRenIndex::JiaRuWangKe:
      WangKeController::GetInstance().ZhiJieJiaRuKeCheng();
      break;
    default:  // TODO(everyone): a case for each member, then remove this.
      break;
  }
}

}  // namespace oneroom::hooks
