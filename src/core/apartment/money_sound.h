#pragma once

#include "core/settings/settings_data.h"
#include "platform/controller.h"
#include "platform/sound.h"

namespace oneroom {

// The clink of coins whenever the cash is set.
class MoneySound : public Controller<MoneySound> {
 public:
  MoneySound() : Controller("MoneySound") {}

  void PlayMoneySound() {
    ASInThis.SetVolume(SettingsData::SoundVolume);
    ASInThis.Play();
  }

 private:
  AudioSource ASInThis{"Sounds/MoneySound"};
};

}  // namespace oneroom
