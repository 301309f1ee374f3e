#pragma once

namespace oneroom {

// TODO(kit): the rest of the settings.
struct SettingsData {
  static inline float SoundVolume = 1;
  static inline float MusicVolume = 1;
  static inline int Language = 1;
  static inline bool isTiaoGuoDongHua = false;
};

}  // namespace oneroom
