#pragma once

// Rows of ShiLingTiShi, the age notice.
namespace oneroom::shi_ling_ti_shi {

inline constexpr int kLines = 4;  // its lines are the rows from 1 on

}  // namespace oneroom::shi_ling_ti_shi
