#pragma once

#include "core/records/course_data.h"

namespace oneroom {

// The catalogue of online courses. The world's four lists say what is on offer, and in which order; what is bought
// and studied is in the player's own record of each course.
struct KeChengManager {
  static void ChuShiHuaWangKeList();  // builds the four lists

  static KeChengData& RecordOf(int id);
  static void Enrol(int id);
  static void Complete(int id, int priority);  // also unlocks the painting techniques that it teaches
};

}  // namespace oneroom
