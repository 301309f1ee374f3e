/*
 * Keeps the Host in use: each new one remembers its predecessor and restores it on destruction, so
 * they must be destroyed newest first.
 */
#include "platform/host.h"

#include <utility>

namespace oneroom {
namespace {

Host* current = nullptr;

}  // namespace

Host::Host() : previous_(std::exchange(current, this)) {}
Host::~Host() { current = previous_; }

Host& Host::Current() {
  if (current == nullptr) {
    // Made at first need and never deleted.
    static Host* const silent = new Host;
    current = silent;
  }
  return *current;
}

}  // namespace oneroom
