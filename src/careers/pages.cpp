/*
 * Refreshes the writing, painting, music and programming screens, passing over those that are not
 * there.
 */
#include "careers/pages.h"

#include <initializer_list>

#include "careers/music/screens.h"
#include "careers/painting/screens.h"
#include "careers/programming/screens.h"
#include "careers/writing/screens.h"

namespace oneroom {

void RefreshCareerPages() {
  // The element type is spelled out because the four Find calls give pointers to different
  // classes.
  for (CareerScreen* screen : std::initializer_list<CareerScreen*>{
           XieZuoController::Find(), HuiHuaController::Find(), YinYueController::Find(), BianChengController::Find()}) {
    if (screen != nullptr) screen->Refresh();
  }
}

}  // namespace oneroom
