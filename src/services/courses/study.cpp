/*
 * Runs a study session as an action of the driver and leaves the credit to its on_end callback,
 * which holds the id and the minutes by value because WangKeXueXi may have returned by then.
 */
#include "services/courses/study.h"

#include "core/actions/action_driver.h"
#include "core/apartment/status_display.h"
#include "core/records/apartment_data.h"
#include "services/courses/course_catalogue.h"

namespace oneroom {
namespace {

void CreditStudy(int id, int minutes) {
  KeChengData& course = KeChengManager::RecordOf(id);
  course.YiXueXiTimeMin += minutes;
  // The minutes have to be added first, since this check decides whether the session was the last
  // one needed.
  if (course.IsFinished()) KeChengManager::Complete(id, KeChengData::kStudied);
  GameTextManager::GetInstance().TiShengShuXingUpdate();
}

}  // namespace

void WangKeXueXi(int hour, int id) {
  const int minutes = hour * kMinutesPerHour;
  XingDongController::GetInstance().Perform({
      .state = PlayerZhuangTai::XueXi,
      .animation = DongHuaType::XueXi,
      .minutes = minutes,
      .pace = kWorkPace,
      .on_end = [id, minutes] { CreditStudy(id, minutes); },
  });
}

}  // namespace oneroom
