/*
 * Pins down the number helpers at their edges: ties in rounding, values beyond int, printed signs
 * and strict parsing.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace oneroom {
namespace {

TEST(Numbers, HalvesRoundToEven) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(RoundToInt(-0.5), 0);
  // 0.25 and 0.375 are exact in binary, so these are true ties: 2.5 tenths go to 2, and 37.5
  // hundredths to 38.
  EXPECT_EQ(RoundTo(0.25, 1), 0.2f);
  EXPECT_EQ(RoundTo(0.375, 2), 0.38f);
}

TEST(Numbers, ConversionsStopAtTheEndsOfInt) {
  EXPECT_EQ(TruncateToInt(-2.9), -2);
  EXPECT_EQ(TruncateToInt(1e30), INT_MAX);
  EXPECT_EQ(RoundToInt(-INFINITY), INT_MIN);
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
}

TEST(Numbers, TextsHaveNoExponentAndNoNegativeZero) {
  EXPECT_EQ(Fixed(6256.47f, 2), "6256.47");
  // At two places -0.001 becomes zero and drops its sign, while -0.01 keeps it.
  EXPECT_EQ(Fixed(-0.001, 2), "0.00");
  EXPECT_EQ(Fixed(-0.01, 2), "-0.01");
  EXPECT_EQ(Shortest(0.1f), "0.1");
  EXPECT_EQ(Shortest(-30), "-30");
  EXPECT_EQ(Shortest(1e7f), "10000000");
  EXPECT_EQ(Percent(0.005f, 1), "0.5%");
}

TEST(Numbers, OnlyAWholeFiniteNumberParses) {
  EXPECT_EQ(ParseInt("-12"), -12);
  EXPECT_EQ(ParseFloat("0.3"), 0.3f);
  // A number too large for int is refused here, not clamped as in the conversions.
  for (const char* text : {"", " 1", "1 ", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace oneroom
