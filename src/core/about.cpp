/*
 * Joins "v" to the ONEROOM_VERSION literal at compile time, so the view stays valid.
 */
#include "core/about.h"

namespace oneroom {

std::string_view BanBenHaoString() { return "v" ONEROOM_VERSION; }

}  // namespace oneroom
