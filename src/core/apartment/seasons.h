#pragma once

#include <deque>

#include "platform/controller.h"
#include "platform/frame.h"
#include "platform/tween.h"
#include "platform/ui/controls.h"

namespace oneroom {

// The room's eight lights: four seasons (SiJi), by day (Bai) and by night (Hei).
class SiJiBianHuanController : public Controller<SiJiBianHuanController> {
 public:
  SiJiBianHuanController();

  void SiJiBianHuanLiJi();  // shows the light of the hour at once
  void SiJiBianHuanMin();   // for every minute: at dawn and at dusk, starts a fade

 private:
  // Its sprite is the view from the window; the layout tints the room by its alpha.
  class Light : public ui::Image {
   public:
    Light(ui::Element* parent, const std::string& view);

    void Switch(bool on);
    void Fade(bool on);

   private:
    void Show(float alpha);

    bool on_ = false;
    Tween fade_{[this](float alpha) { Show(alpha); }};
  };

  Light& LightOfSeason(bool day);
  void FadeToCurrent();

  std::deque<Light> Bai, Hei;
  Light* DangQianXianShi_Img = nullptr;
  Deferred fade_{[this] { FadeToCurrent(); }};
};

}  // namespace oneroom
