#pragma once

// Rows of End_Text.
namespace oneroom::end_text {

// The achievements screen
inline constexpr int kConditionHeading = 1;
inline constexpr int kUntoldStory = 2;

// The summary of a run that lasted its time
inline constexpr int kSummaryTitle = 1000;
inline constexpr int kAttributesHeading = 1001;
inline constexpr int kAttributeTotal = 1002;
inline constexpr int kTotalIncome = 1003;
inline constexpr int kCharacter = 1005;

// Daily life, one sentence a row
inline constexpr int kMeals = 2001;
inline constexpr int kDrinksAndSnacks = 2002;
inline constexpr int kPastimes = 2003;
inline constexpr int kAskedParents = 2004;
inline constexpr int kTravel = 2005;

}  // namespace oneroom::end_text
