/*
 * Turns JSON text into a tree of Values and back. ParseJson feeds the parser's events to a
 * Builder, which puts each value into the place that Slot finds in the innermost open container.
 * ToJson sends a Printer through the tree, which appends to a single string. Failures on either
 * way are thrown as Error.
 */
#include "platform/store/value.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/numbers.h"

namespace oneroom::store {
namespace {

using Json = nlohmann::json;

// Builds a Value from the parser's events, so that nesting is bounded and a float is read at its own precision.
class Builder final : public Json::json_sax_t {
 public:
  // Moves the tree out, so call it once, after parsing.
  Value TakeResult() { return std::move(root_); }

  bool null() override { return Add(std::monostate{}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // An integer above the largest int64 becomes the empty value instead of wrapping round to a
    // negative one.
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(std::monostate{});
  }
  bool number_float(double /*value*/, const std::string& text) override {
    // The parser hands the text over with the locale's decimal point in it.
    std::string plain = text;
    // The first character that cannot belong to digits, sign or exponent must be the decimal
    // point: "1,5" becomes "1.5", while "1e5" stays as it is.
    if (const auto point = plain.find_first_not_of("0123456789+-eE"); point != std::string::npos) plain[point] = '.';
    const std::optional<float> number = ParseFloat(plain);
    return number ? Add(*number) : Add(std::monostate{});
  }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(Json::binary_t& /*value*/) override { return Add(std::monostate{}); }

  bool start_object(std::size_t /*size*/) override { return Open<Value::Object>(); }
  bool key(std::string& key) override {
    // Adds the entry with an empty value, which Slot then hands out for the value that follows. A
    // repeated key gets a second entry.
    std::get<Value::Object>(open_.back()->data).emplace_back().first = std::move(key);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*size*/) override { return Open<Value::List>(); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string& /*token*/, const Json::exception& /*error*/) override {
    throw Error("broken at byte " + std::to_string(position));
  }

 private:
  static constexpr std::size_t kDeepestNesting = 32;

  // The place of the value that has just been read.
  Value& Slot() {
    if (open_.empty()) return root_;
    if (auto* list = std::get_if<Value::List>(&open_.back()->data)) return list->emplace_back();
    return std::get<Value::Object>(open_.back()->data).back().second;
  }

  template <class Stored>
  bool Add(Stored value) {
    Slot().data.emplace<Stored>(std::move(value));
    return true;
  }

  template <class Container>
  bool Open() {
    // With 32 containers open, the next one is refused.
    if (open_.size() == kDeepestNesting) throw Error("nested too deeply");
    // Find the slot before the push: Slot looks at the innermost open container, which must still
    // be the parent.
    Value& slot = Slot();
    slot.data.emplace<Container>();
    open_.push_back(&slot);
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::vector<Value*> open_;  // a container does not grow while one inside it is open, so these stay valid
  Value root_;
};

struct Printer {
  void operator()(std::monostate /*nothing*/) { text += "null"; }
  void operator()(bool value) { text += value ? "true" : "false"; }
  void operator()(std::int64_t value) { text += std::to_string(value); }
  void operator()(float value) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) throw Error("a number is not finite");
    text += Shortest(value);
  }
  void operator()(const std::string& value) {
    // The range leaves out control characters, the space, '!', the double quote and every byte
    // beyond ASCII, whether char is signed or not. An empty string passes and prints as two
    // quotes.
    const bool plain = std::ranges::all_of(value, [](char c) { return c >= '#' && c <= '~' && c != '\\'; });
    if (plain) {  // every key is, and keys are most of a file
      text.append(1, '"').append(value).append(1, '"');
    } else {
      // Bytes that are not valid UTF-8 are replaced here; by default dump would throw the
      // library's own exception.
      text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  }
  void operator()(const Value::List& list) {
    text += '[';
    for (const Value& element : list) {
      // Compares addresses, not contents, to tell the first element from the rest.
      if (&element != &list.front()) text += ',';
      std::visit(*this, element.data);
    }
    text += ']';
  }
  void operator()(const Value::Object& object) {
    text += '{';
    for (const auto& entry : object) {
      if (&entry != &object.front()) text += ',';
      (*this)(entry.first);
      text += ':';
      std::visit(*this, entry.second.data);
    }
    text += '}';
  }

  std::string text;
};

}  // namespace

// Searches from the front, so the first of several equal keys wins.
const Value* Value::Find(std::string_view key) const {
  const auto* object = std::get_if<Object>(&data);
  if (object == nullptr) return nullptr;
  for (const auto& [name, value] : *object) {
    if (name == key) return &value;
  }
  return nullptr;
}

Value ParseJson(std::string_view text) {
  Builder builder;
  // The result can be ignored because parse_error throws instead of returning false.
  Json::sax_parse(text, &builder);
  Value value = builder.TakeResult();
  if (!std::holds_alternative<Value::Object>(value.data)) throw Error("not an object");
  return value;
}

std::string ToJson(const Value& value) {
  Printer printer;
  std::visit(printer, value.data);
  return std::move(printer.text) + '\n';
}

}  // namespace oneroom::store
