#pragma once

#include "core/scene_names.h"
#include "platform/scene.h"

namespace oneroom {

// Puts into a scene the objects that belong there.
void BuildScene(Scene& scene);

}  // namespace oneroom
