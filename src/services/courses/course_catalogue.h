#pragma once

#include "core/records/course_data.h"

namespace oneroom {

// The catalogue of online courses. The world's four lists say what is on offer, and in which order; what is bought
// and studied is in the player's own record of each course.
struct KeChengManager {
  // List priorities: bought courses lead their page, and finished ones close it.
  static constexpr int kBought = -1;
  static constexpr int kStudied = 99999;
  static constexpr int kJumped = 999999;

  static void ChuShiHuaWangKeList();  // builds the four lists

  static KeChengData& RecordOf(int id);
  static void Enrol(int id);
  static void Complete(int id, int priority);  // also unlocks the painting techniques that it teaches
};

}  // namespace oneroom
