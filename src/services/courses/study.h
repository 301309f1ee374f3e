#pragma once

namespace oneroom {

// Studies a course for some hours, which are credited when they are over.
void WangKeXueXi(int hour, int id);

}  // namespace oneroom
