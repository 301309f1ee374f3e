/*
 * Passes each line to the sink that is set, or to standard error with a line break when there is
 * none.
 */
#include "platform/log.h"

#include <iostream>
#include <utility>

namespace oneroom {
namespace {

std::function<void(std::string_view)> log_sink;

}  // namespace

void Log(std::string_view line) {
  if (log_sink) {
    log_sink(line);
  } else {
    std::cerr << line << '\n';
  }
}

void SetLogSink(std::function<void(std::string_view)> sink) { log_sink = std::move(sink); }

}  // namespace oneroom
