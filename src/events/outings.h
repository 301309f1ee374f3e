#pragma once

#include <cstddef>

// The story's two ways out of the door. Each starts its action, or tells the player why it cannot.
namespace oneroom {

void KanWangMuQin();              // ZhaiNan visits his mother
void YueHui(std::size_t suitor);  // ShenLv goes on a date

}  // namespace oneroom
