#pragma once

#include <string>

#include "platform/controller.h"
#include "platform/ui/controls.h"

namespace oneroom {

// What both loading screens show: a caption, tips and a progress bar with its percentage.
class LoadingScreen : public SceneObject {
 protected:
  using SceneObject::SceneObject;

  // The caption is a row of MainMenu_UI.
  void ShowTexts(int caption);
  void ShowProgress(int done, int total);

 private:
  ui::Text JiaZaiText{this, "JiaZaiText"};
  ui::Text TiShiText{this, "TiShiText"};
  ui::Text BaiFenShuText{this, "BaiFenShuText", "0%"};
  ui::Image JinDuTiaoShang{this, "JinDuTiaoShang"};
};

}  // namespace oneroom
