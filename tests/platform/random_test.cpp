#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace oneroom {
namespace {

// A saved seed decides the surgery, so the sequence may never change. These are SplitMix64's known first outputs.
TEST(Random, SequenceIsFixedByTheSeed) {
  Random random(0);
  for (const auto output : {0xE220A8397B1DCDAFULL, 0x6E789E6AA1B965F4ULL, 0x06C45D188009454FULL}) {
    EXPECT_EQ(random.Int(0, 1000000), static_cast<int>(output % 1000000));
  }
}

TEST(Random, DrawsFillTheirRangeAndStayInIt) {
  SeedRandom(7);
  std::set<int> whole;
  std::set<int> tenths;
  for (int i = 0; i < 1000; ++i) {
    whole.insert(RandomInt(-1, 3));
    tenths.insert(static_cast<int>(RandomFloat(0.7f, 1.3f) * 10));
  }
  EXPECT_EQ(whole, (std::set{-1, 0, 1, 2}));
  EXPECT_EQ(tenths, (std::set{7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(RandomInt(1, 1), 1);
  EXPECT_EQ(RandomInt(1, 0), 1);
}

}  // namespace
}  // namespace oneroom
