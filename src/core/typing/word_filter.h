#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oneroom {

// Masks rude words in the titles that the player types.
class MinGanCiDuQu {
 public:
  // The words are separated by commas. Line ends and empty entries are skipped.
  explicit MinGanCiDuQu(std::string_view word_list);

  // The filter of the shipped word list.
  static const MinGanCiDuQu& GetInstance();

  // A word is found even with other characters, or one gap, between its own, and one "*" replaces it along with
  // the text it clings to. A masked text comes back in lower case, any other as it was.
  std::string TextGuoLv(std::string_view OldString) const;

 private:
  std::vector<std::u32string> MinGanCiList;
};

}  // namespace oneroom
