#pragma once

#include "platform/controller.h"

namespace oneroom {

// Keeps ChangJingData::JieMianSuoNum, the panel depth, equal to the number of open panels, dialogs and covers.
// Nothing else writes it, so it cannot drift.
class JieMianSuoDingController : public SceneObject {
 public:
  JieMianSuoDingController();
  ~JieMianSuoDingController() override;
};

}  // namespace oneroom
