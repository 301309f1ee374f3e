#pragma once

#include "core/records/course_data.h"

namespace oneroom {

// What a time jump through a course takes and gives.
struct JumpTerms {
  explicit JumpTerms(const KeChengData& course);

  int hours;
  int price;   // the course and the cost of living meanwhile, rounded to tens
  int points;  // random attribute points
};

}  // namespace oneroom
