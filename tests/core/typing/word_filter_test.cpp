/*
 * Tests a filter that reads its words from CSV text and replaces each hit, with the text around
 * it, by one star.
 */
#include "core/typing/word_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace oneroom {
namespace {

TEST(WordFilter, MasksAWordWithTheTextItClingsTo) {
  // The empty cells and the blank row must not become words, as an empty word would match
  // everywhere. In c+( the signs stand for themselves and are no pattern.
  const MinGanCiDuQu filter("ab,,坏蛋,c+(\r\n,\r\n");
  // A mask takes the space before the word and the next word after it: in "x ab y z ab" the first
  // covers " ab y" and leaves " z". A text with a hit comes back in lower case, one without is
  // unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"Clean TITLE", "Clean TITLE"},
      {"", ""},
      {"xAyBz", "*"},
      {"ONE ab three", "one*"},
      {"a b", "*"},
      {"a x b", "a x b"},
      {"ba", "ba"},
      {"x ab y z ab", "x* z*"},
      {"大坏的蛋糕", "*"},
      {"坏　好　蛋", "坏　好　蛋"},
      {"c+(", "*"},
      {"ccc", "ccc"},
  };
  for (const auto& [typed, shown] : cases) EXPECT_EQ(filter.TextGuoLv(typed), shown) << typed;
}

TEST(WordFilter, ComparesCharactersAndNotTheirBytes) {
  // The three bytes of 中 (E4 B8 AD) occur in this order in 你帮字.
  EXPECT_EQ(MinGanCiDuQu("中").TextGuoLv("你帮字"), "你帮字");
}

// Since other letters may stand between those of a word, a search that backtracks would try a huge
// number of placements here before giving up.
TEST(WordFilter, ANearMissInALongTextEndsAtOnce) {
  const std::string text(50000, 'a');
  EXPECT_EQ(MinGanCiDuQu("aaaaaaaaab").TextGuoLv(text), text);
}

}  // namespace
}  // namespace oneroom
