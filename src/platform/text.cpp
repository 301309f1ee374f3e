/*
 * Fills placeholders, splits and joins text, and converts between UTF-8 and code points. What
 * counts or cuts characters goes through ToCodePoints, so a multi-byte character is never cut in
 * half. Decoding cannot fail: bad bytes come out as replacement characters, and ToUtf8 writes
 * those as ordinary ones.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace oneroom {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first character of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
  // Refuses characters written with more bytes than they need: C0 80 decodes to 0, which is below
  // the 0x80 that two bytes must reach. The first two entries are never used.
  constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: none for ASCII, one for a stray following byte, three
  // for E5.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

  // Keeps the payload bits of the lead byte. For E5 A4 A9 that is 5, then 0x164, then 0x5929.
  char32_t code = lead & (0x7FU >> length);
  for (const char next : text.substr(0, length - 1)) {
    const auto byte = static_cast<unsigned char>(next);
    // Only the lead byte is gone by now, so the bytes after it are read again on their own: a
    // valid one among them is not lost.
    if ((byte & 0xC0U) != 0x80) return kReplacementCharacter;
    code = (code << 6) | (byte & 0x3FU);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kSmallestOfLength[length] || code > 0x10FFFF || surrogate) return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return code;
}

}  // namespace

std::string Fill(std::string_view text, std::initializer_list<Replacement> replacements) {
  std::string filled;
  filled.reserve(text.size());
  while (!text.empty()) {
    const auto* match = std::ranges::find_if(replacements, [text](const Replacement& replacement) {
      // An empty placeholder would match everywhere and take nothing away, so the loop would never
      // end. If several match at one spot, the first in the list wins.
      return !replacement.placeholder.empty() && text.starts_with(replacement.placeholder);
    });
    if (match == replacements.end()) {
      filled += text.front();
      text.remove_prefix(1);
    } else {
      filled += match->value;
      text.remove_prefix(match->placeholder.size());
    }
  }
  return filled;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    // Without a separator, end is npos and this takes all the rest. "a,,b" gives "a", "" and "b",
    // and "a," ends with an empty piece.
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += separator;
    joined += pieces[i];
  }
  return joined;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string code_points;
  while (!text.empty()) code_points += TakeCodePoint(text);
  return code_points;
}

std::string ToUtf8(std::u32string_view code_points) {
  constexpr std::array<char32_t, 4> kLeadBits = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t code : code_points) {
    const std::size_t following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // U+5929 has two following bytes: E0 | 5 gives E5, then come A4 and A9.
    text += static_cast<char>(kLeadBits[following] | (code >> (6 * following)));
    for (std::size_t i = following; i-- > 0;) text += static_cast<char>(0x80U | ((code >> (6 * i)) & 0x3FU));
  }
  return text;
}

std::size_t CharacterCount(std::string_view text) { return ToCodePoints(text).size(); }

std::string FirstCharacters(std::string_view text, std::size_t count) {
  // A count beyond the end takes the whole text.
  return ToUtf8(ToCodePoints(text).substr(0, count));
}

std::string Literal(std::string_view text) { return Fill(text, {{"<", std::string{kMarkupEscape, '<'}}}); }

}  // namespace oneroom
