#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oneroom {

// A placeholder and what goes in its place. A fraction has to be formatted first (see numbers.h).
struct Replacement {
  Replacement(std::string_view name, std::string_view text) : placeholder(name), value(text) {}
  Replacement(std::string_view name, int number) : placeholder(name), value(std::to_string(number)) {}
  Replacement(std::string_view name, double fraction) = delete;

  std::string_view placeholder;
  std::string value;
};

// Replaces every placeholder in one pass; what was inserted is never looked at again.
//   Fill("[name]还剩[n]天", {{"[name]", title}, {"[n]", 3}})
std::string Fill(std::string_view text, std::initializer_list<Replacement> replacements);

// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

// UTF-8. A byte that is no part of a valid character reads as U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view code_points);
std::size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t count);

// In shown text, this character makes the '<' after it an ordinary one.
inline constexpr char kMarkupEscape = '\x1B';

// Makes text that the player typed show as typed, even if it looks like colour markup.
std::string Literal(std::string_view text);

}  // namespace oneroom
