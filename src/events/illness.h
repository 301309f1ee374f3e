#pragma once

namespace oneroom {

// BaiJvYi's monthly attack, if today is its day: a major illness, then a terminal one, then death.
void FaBing();

}  // namespace oneroom
