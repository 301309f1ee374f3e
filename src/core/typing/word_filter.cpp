#include "core/typing/word_filter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/resources.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr std::size_t kNone = std::u32string::npos;

bool IsSpace(char32_t c) {
  constexpr std::u32string_view kOthers = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return (c >= U'\t' && c <= U'\r') || (c >= U'\u2000' && c <= U'\u200A') || kOthers.find(c) != kNone;
}

// The Latin, Greek, Cyrillic and full-width alphabets, whose small letters all lie 32 above their capitals.
char32_t ToLower(char32_t c) {
  constexpr std::pair<char32_t, char32_t> kCapitals[] = {{U'A', U'Z'}, {U'À', U'Ö'}, {U'Ø', U'Þ'},
                                                         {U'Α', U'Ω'}, {U'А', U'Я'}, {U'Ａ', U'Ｚ'}};
  const bool capital =
      std::ranges::any_of(kCapitals, [c](auto range) { return c >= range.first && c <= range.second; });
  return capital ? c + 32 : c;
}

// For each position, where a stretch ends: any spaces there, and then the run of other characters.
std::vector<std::size_t> StretchEnds(std::u32string_view text) {
  std::vector<std::size_t> ends(text.size() + 1, text.size());
  for (std::size_t i = text.size(); i-- > 0;) {
    const bool last_of_run = !IsSpace(text[i]) && i + 1 < text.size() && IsSpace(text[i + 1]);
    ends[i] = last_of_run ? i + 1 : ends[i + 1];
  }
  return ends;
}

// For each position, the end of the match that starts there, or kNone. A match is the word's characters with a
// stretch before, between and after them, each as long as it can be. Working back from the last character takes
// one pass over the text per character, where a regular expression could backtrack without end.
std::vector<std::size_t> MatchEnds(std::u32string_view text, std::u32string_view word) {
  const std::vector<std::size_t> stretch_ends = StretchEnds(text);
  std::vector<std::size_t> ends = stretch_ends;
  for (std::size_t place = word.size(); place-- > 0;) {
    std::vector<std::size_t> earlier(ends.size(), kNone);
    std::size_t next = 0;
    std::size_t last_fit = kNone;
    for (std::size_t start = 0; start < text.size(); ++start) {
      for (; next <= stretch_ends[start] && next < text.size(); ++next) {
        if (text[next] == word[place] && ends[next + 1] != kNone) last_fit = next;
      }
      if (last_fit != kNone && last_fit >= start) earlier[start] = ends[last_fit + 1];
    }
    ends = std::move(earlier);
  }
  return ends;
}

// Tells whether there was anything to mask.
bool Mask(std::u32string& text, std::u32string_view word) {
  const std::vector<std::size_t> ends = MatchEnds(text, word);
  std::u32string masked;
  bool found = false;
  for (std::size_t i = 0; i < text.size();) {
    if (ends[i] == kNone) {
      masked += text[i++];
    } else {
      masked += U'*';
      i = ends[i];
      found = true;
    }
  }
  text = std::move(masked);
  return found;
}

}  // namespace

MinGanCiDuQu::MinGanCiDuQu(std::string_view word_list) {
  for (std::string& word : Split(word_list, ',')) {
    std::erase_if(word, [](char c) { return c == '\r' || c == '\n'; });
    if (!word.empty()) MinGanCiList.push_back(ToCodePoints(word));
  }
}

const MinGanCiDuQu& MinGanCiDuQu::GetInstance() {
  static const MinGanCiDuQu filter(LoadText("GameConfig/MinGanCi"));
  return filter;
}

std::string MinGanCiDuQu::TextGuoLv(std::string_view OldString) const {
  std::u32string text = ToCodePoints(OldString);
  std::ranges::transform(text, text.begin(), ToLower);
  bool masked = false;
  for (const std::u32string& word : MinGanCiList) masked |= Mask(text, word);
  return masked ? ToUtf8(text) : std::string(OldString);
}

}  // namespace oneroom
