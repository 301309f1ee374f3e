/*
 * Tests the text helpers where bytes and characters differ, and where inserted text could pass for
 * a pattern or a tag.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace oneroom {
namespace {

TEST(Text, FillNeverRescansWhatItInserted) {
  // The inserted name contains [n] itself, which stays as it is, and so does [x], which has no
  // value.
  EXPECT_EQ(Fill("《[name]》还剩[n]天，[n]！[x]", {{"[name]", "[n][name]"}, {"[n]", 3}}),
            "《[n][name]》还剩3天，3！[x]");
}

TEST(Text, SplitKeepsEmptyPieces) { EXPECT_EQ(Join(Split(",a,,b,", ','), "/"), "/a//b/"); }

TEST(Text, IsCutAtWholeCharacters) {
  // These characters take 1, 2, 3 and 4 bytes, so counting bytes would give 10.
  EXPECT_EQ(CharacterCount("aé猫🐈"), 4U);
  EXPECT_EQ(FirstCharacters("aé猫🐈b", 4), "aé猫🐈");
  EXPECT_EQ(FirstCharacters("猫", 9), "猫");
}

TEST(Text, BrokenBytesReadAsReplacementCharacters) {
  EXPECT_EQ(ToCodePoints("\xE7\x8C"), U"\uFFFD\uFFFD") << "cut off";
  EXPECT_EQ(ToCodePoints("\xE7xy"), U"\uFFFDxy") << "interrupted";
  EXPECT_EQ(ToCodePoints("\xC0\xBC"), U"\uFFFD\uFFFD") << "an overlong '<'";
  EXPECT_EQ(ToCodePoints("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate";
}

TEST(Text, LiteralDisarmsEveryTag) { EXPECT_EQ(Literal("<color=#0000>猫</color>"), "\x1B<color=#0000>猫\x1B</color>"); }

}  // namespace
}  // namespace oneroom
