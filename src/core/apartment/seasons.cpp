/*
 * Keeps the window light in step with season and hour. One path picks the light by the hour and
 * switches to it at once; the other watches for two minutes of the day and requests a fade. Both
 * leave their choice in DangQianXianShi_Img, and the lights compare themselves with it.
 */
#include "core/apartment/seasons.h"

#include <utility>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"

namespace oneroom {
namespace {

constexpr int kDawnHour = 7;
constexpr int kDuskHour = 19;
constexpr float kFadeSeconds = 1;

}  // namespace

SiJiBianHuanController::Light::Light(ui::Element* parent, const std::string& view)
    : Image(parent, view + "_Img", "Room/" + view) {}

void SiJiBianHuanController::Light::Switch(bool on) {
  // A fade still running would go on writing its own alpha over the one set here, so it is stopped
  // first.
  on_ = on;
  fade_.Stop();
  Show(on ? 1 : 0);
}

void SiJiBianHuanController::Light::Fade(bool on) {
  // A light already in the wanted state is left alone. A fade reversed halfway starts from the
  // alpha reached, not from an end.
  if (std::exchange(on_, on) != on) fade_.Run(state().alpha, on ? 1 : 0, kFadeSeconds);
}

void SiJiBianHuanController::Light::Show(float alpha) {
  SetAlpha(alpha);
  SetShown(alpha > 0);
}

SiJiBianHuanController::SiJiBianHuanController() : Controller("SiJiBianHuanController") {
  // The order of the seasons is the order of the months, 1 to 4, which LightOfSeason relies on. A
  // deque leaves its elements in place as it grows, and the tween in each light holds a pointer to
  // that light.
  for (const std::string season : {"Chun", "Xia", "Qiu", "Dong"}) {
    Bai.emplace_back(this, season + "Bai");
    Hei.emplace_back(this, season + "Hei");
  }
  SiJiBianHuanLiJi();
}

// The whole hour of dusk counts as day here, although the minute rule lets night fall at its start.
void SiJiBianHuanController::SiJiBianHuanLiJi() {
  const int hour = GameData::ChangJing.Hour();
  DangQianXianShi_Img = &LightOfSeason(hour >= kDawnHour && hour <= kDuskHour);
  for (std::deque<Light>* lights : {&Bai, &Hei}) {
    for (Light& light : *lights) light.Switch(&light == DangQianXianShi_Img);
  }
}

void SiJiBianHuanController::SiJiBianHuanMin() {
  const int minute = GameData::ChangJing.MinuteNum();
  // With 60 minutes to the hour these are minutes 421 and 1141, one past 7:00 and 19:00.
  const bool dawn = minute == kDawnHour * kMinutesPerHour + 1;
  if (!dawn && minute != kDuskHour * kMinutesPerHour + 1) return;
  DangQianXianShi_Img = &LightOfSeason(dawn);
  fade_.Request();
}

SiJiBianHuanController::Light& SiJiBianHuanController::LightOfSeason(bool day) {
  return (day ? Bai : Hei)[static_cast<std::size_t>(GameData::ChangJing.Month() - 1)];
}

void SiJiBianHuanController::FadeToCurrent() {
  for (std::deque<Light>* lights : {&Bai, &Hei}) {
    for (Light& light : *lights) light.Fade(&light == DangQianXianShi_Img);
  }
}

}  // namespace oneroom
