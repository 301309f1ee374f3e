#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace oneroom::store {

// A file could not be read or written, or holds something it must not.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One stored value. The empty alternative stands for what no field can hold, such as null or 1e300.
struct Value {
  using List = std::vector<Value>;
  using Object = std::vector<std::pair<std::string, Value>>;  // in writing order

  // The value under a key; null if this is no object or lacks the key.
  const Value* Find(std::string_view key) const;

  std::variant<std::monostate, bool, std::int64_t, float, std::string, List, Object> data;
};

// Clang 14 cannot compile a pair that holds a Value unless it has built a Value before.
inline const Value kNoValue{};

// Both throw Error: for text that is no JSON object or is nested too deeply, and for a number that is not finite.
Value ParseJson(std::string_view text);
std::string ToJson(const Value& value);

}  // namespace oneroom::store
