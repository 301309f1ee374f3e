#pragma once

// Rows of Thanks.
namespace oneroom::thanks {

inline constexpr int kThanksForLibraries = 1000;
inline constexpr int kThanksForFonts = 2000;
inline constexpr int kThanksToPlayer = 3000;

}  // namespace oneroom::thanks
