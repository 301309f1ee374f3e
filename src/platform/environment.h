#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

namespace oneroom {

// The value of an environment variable, or the fallback if it is unset or empty.
inline std::string EnvironmentSetting(const char* name, std::string_view fallback = {}) {
  const char* value = std::getenv(name);
  return std::string(value != nullptr && *value != '\0' ? value : fallback);
}

}  // namespace oneroom
