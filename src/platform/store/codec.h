/*
 * Chooses a branch by the C++ type at compile time and recurses through pointers, lists and maps
 * down to plain values. A type that fits no other branch is taken for a record: its Fields method
 * gets a lambda and calls it with each field's key, member and, where given, range. Decode checks
 * only that a number fits its type, so ranges need a CheckRanges or ClampToRanges afterwards.
 */
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/numbers.h"
#include "platform/ordered_map.h"
#include "platform/store/fields.h"
#include "platform/store/value.h"

// The three walks over a record's field list: to a stored value, from one, and against the fields' ranges.
namespace oneroom::store {
namespace internal {

// For a type without the nested name, the substitution fails and the concept is simply false, so
// an int or a record can be tested as well.
template <class T>
concept Pointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Map = std::same_as<T, OrderedMap<int, typename T::value_type::second_type>>;
template <class T>
concept Vector = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Sequence = Vector<T> || std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
template <class T>
concept Verbatim = std::same_as<T, bool> || std::same_as<T, std::string>;

template <class Stored>
const Stored& As(const Value& value) {
  const auto* stored = std::get_if<Stored>(&value.data);
  if (stored == nullptr) throw Error("wrong type");
  return *stored;
}

// Runs a step, and adds the key to the message of its error.
void Under(std::string_view key, const auto& step) {
  try {
    step();
  } catch (const Error& error) {
    // Keys gather from the inside out: a wrong type in Level inside Player ends as "Player: Level:
    // wrong type". Positions in lists and keys of maps are not added.
    throw Error(std::string(key) + ": " + error.what());
  }
}

}  // namespace internal

// The source is not const because Fields, which also has to serve Decode, hands out members that
// can be written.
template <class T>
Value Encode(T& source) {
  // A bool has to be caught here, because std::integral holds for it too and the next branch would
  // store it as a number.
  if constexpr (internal::Verbatim<T> || std::same_as<T, float>) {
    return {source};
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return {static_cast<std::int64_t>(source)};
  } else if constexpr (internal::Pointer<T>) {
    // What is stored is the object itself, with no sign of the pointer, so the pointer must not be
    // null.
    return Encode(*source);
  } else if constexpr (internal::Sequence<T>) {
    Value::List list;
    for (auto& element : source) list.push_back(Encode(element));
    return {std::move(list)};
  } else if constexpr (internal::Map<T>) {
    Value::Object object;
    for (auto& [key, element] : source) object.emplace_back(std::to_string(key), Encode(element));
    return {std::move(object)};
  } else {
    Value::Object object;
    // The range is accepted only because records pass one; it is not stored.
    auto field = [&](std::string_view key, auto& member, Range = {}) { object.emplace_back(key, Encode(member)); };
    source.Fields(field);
    return {std::move(object)};
  }
}

// Lists and maps are replaced whole; a field whose key is missing stays as it is. Throws Error.
template <class T>
void Decode(const Value& value, T& target) {
  using internal::As;
  if constexpr (internal::Verbatim<T>) {
    target = As<T>(value);
  } else if constexpr (std::same_as<T, float>) {
    // A float field also takes a stored integer, so 3 reads as 3.0.
    const auto* whole = std::get_if<std::int64_t>(&value.data);
    target = whole != nullptr ? static_cast<float>(*whole) : As<float>(value);
  } else if constexpr (std::integral<T>) {
    // A stored 3000000000 fits std::int64_t but not an int, and is refused rather than wrapped.
    if (!std::in_range<T>(As<std::int64_t>(value))) throw Error("number out of range");
    target = static_cast<T>(As<std::int64_t>(value));
  } else if constexpr (std::is_enum_v<T>) {
    const auto number = As<std::int64_t>(value);
    // With a last value of 3, the numbers 0 to 3 pass, while -1 and 4 throw.
    if (number < 0 || number > static_cast<std::int64_t>(LastValue(T{}))) throw Error("unknown enumeration value");
    target = static_cast<T>(number);
  } else if constexpr (internal::Pointer<T>) {
    // Others that share the old object keep it unchanged, and fields missing from the stored
    // record get the defaults of a new object instead of their former values.
    target = std::make_shared<typename T::element_type>();
    Decode(value, *target);
  } else if constexpr (internal::Sequence<T>) {
    const auto& list = As<Value::List>(value);
    // A vector takes on the stored length with fresh elements. An array cannot, so the check below
    // can fail only for an array.
    if constexpr (internal::Vector<T>) target = T(list.size());
    if (target.size() != list.size()) throw Error("wrong length");
    for (std::size_t i = 0; i < list.size(); ++i) Decode(list[i], target[i]);
  } else if constexpr (internal::Map<T>) {
    target.clear();
    for (const auto& [key, element] : As<Value::Object>(value)) {
      const std::optional<int> number = ParseInt(key);
      if (!number) throw Error("a key is no number");
      Decode(element, target[*number]);
    }
  } else {
    // Called for its check alone: a list or number in the place of a record throws here.
    As<Value::Object>(value);
    auto field = [&](std::string_view key, auto& member, Range = {}) {
      if (const Value* stored = value.Find(key)) internal::Under(key, [&] { Decode(*stored, member); });
    };
    target.Fields(field);
  }
}

// Calls handle(number, range) for every number outside its field's range. What that throws is told the field's key.
template <class T>
void ForEachStray(T& subject, const auto& handle, Range range = {}) {
  if constexpr (internal::Verbatim<T> || std::is_enum_v<T>) {
    return;
  } else if constexpr (std::is_arithmetic_v<T>) {
    // The default range reaches 1e15, more than an int can hold, so an int is always held to 5e8
    // either way as well. A field with the range 0 to 5 keeps it.
    if constexpr (std::same_as<T, int>) range = {std::max(range.min, -kLargestInt), std::min(range.max, kLargestInt)};
    const auto number = static_cast<double>(subject);
    // Negated so that NaN, for which both comparisons are false, counts as a stray too.
    if (!(number >= range.min && number <= range.max)) handle(subject, range);
  } else if constexpr (internal::Pointer<T>) {
    ForEachStray(*subject, handle);
  } else if constexpr (internal::Sequence<T>) {
    for (auto& element : subject) ForEachStray(element, handle, range);
  } else if constexpr (internal::Map<T>) {
    for (auto& entry : subject) ForEachStray(entry.second, handle, range);
  } else {
    auto field = [&](std::string_view key, auto& member, Range own_range = {}) {
      internal::Under(key, [&] { ForEachStray(member, handle, own_range); });
    };
    subject.Fields(field);
  }
}

// Throws Error at the first number outside its field's range.
void CheckRanges(auto& record) {
  ForEachStray(record, [](auto number, Range /*range*/) { throw Error(std::to_string(number) + " is out of range"); });
}

// Moves every such number to the nearest that its field may hold.
void ClampToRanges(auto& record) {
  ForEachStray(record, []<class Number>(Number& number, Range range) {
    // The number is a reference to the member, so this changes the record itself: a 9 in a field
    // that holds 0 to 5 becomes 5.
    number = static_cast<Number>(std::clamp(static_cast<double>(number), range.min, range.max));
  });
}

}  // namespace oneroom::store
