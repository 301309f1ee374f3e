#pragma once

#include <span>

#include "platform/host.h"

namespace oneroom {

// The settings of the installation, as opposed to those of a run.
struct SettingsData {
  static constexpr int kEnglish = 0;
  static constexpr int kSimplifiedChinese = 1;
  static constexpr int kTraditionalChinese = 2;

  static constexpr int kFirstUse = 1;
  static constexpr int kPrivacyNoticeShown = 2;

  // Whatever the file lacks, or all if it cannot be read, takes its initial value.
  static void ReadOptions();
  // A failure is logged.
  static bool SaveOptions();

  // The resolutions that fit the screen, smallest first.
  static std::span<const Resolution> Resolutions();
  // Gives the window the chosen resolution, or the largest that fits, or the full screen.
  static void SheZhiFenBianLv();

  static bool IsChinese() { return Language == kSimplifiedChinese || Language == kTraditionalChinese; }

  static inline float SoundVolume = 1;
  static inline float MusicVolume = 1;
  static inline int Language = kSimplifiedChinese;
  static inline int FenBianLvIndex = 1;  // the chosen resolution
  static inline bool FullScreen = true;
  static inline bool isTiaoGuoDongHua = false;  // skip the animations of timed actions
  static inline int SettingVersion = kFirstUse;
};

}  // namespace oneroom
