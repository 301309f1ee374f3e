#pragma once

#include <functional>
#include <string_view>

namespace oneroom {

// Writes one line to the developer log.
void Log(std::string_view line);

// Sends the log elsewhere. An empty function restores the default, standard error.
void SetLogSink(std::function<void(std::string_view)> sink);

}  // namespace oneroom
