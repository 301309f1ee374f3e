/*
 * Reads, saves and applies the player's settings, with the static members of SettingsData as the
 * values in force. Options is their form in the file: a new one copies the current values, which
 * is how SaveOptions collects them, and ReadOptions copies a loaded one back. Reading does not
 * touch the display; SheZhiFenBianLv applies the resolution and full screen.
 */
#include "core/settings/settings_data.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/records/game_data.h"
#include "platform/store/store.h"

namespace oneroom {
namespace {

// Must grow in both width and height, because Resolutions counts the sizes that fit and takes that
// many from the front.
constexpr std::array<Resolution, 5> kResolutions{{{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};
constexpr std::size_t kAlwaysOffered = 2;

// The settings file. It is made with the values in force.
struct Options {
  void Fields(auto& field) {
    field("SoundVolume", SoundVolume, store::Range{0, 1});
    field("MusicVolume", MusicVolume, store::Range{0, 1});
    field("Language", Language, store::Range{SettingsData::kEnglish, SettingsData::kTraditionalChinese});
    // Has no range, because the upper limit depends on the screen; SheZhiFenBianLv clamps it.
    field("FenBianLvIndex", FenBianLvIndex);
    field("FullScreen", FullScreen);
    field("isTiaoGuoDongHua", isTiaoGuoDongHua);
    field("SettingVersion", SettingVersion);
  }

  float SoundVolume = SettingsData::SoundVolume;
  float MusicVolume = SettingsData::MusicVolume;
  int Language = SettingsData::Language;
  int FenBianLvIndex = SettingsData::FenBianLvIndex;
  bool FullScreen = SettingsData::FullScreen;
  bool isTiaoGuoDongHua = SettingsData::isTiaoGuoDongHua;
  int SettingVersion = SettingsData::SettingVersion;
};

// Kept from the start of the program, so that ReadOptions begins with the initial values even
// after settings have changed.
const Options kInitialOptions{};

std::filesystem::path OptionsPath() { return GameData::YiDongDuanCunDangWenJianJia() / "options.sav"; }

// Chinese in either script; any other language of the system has no say.
std::optional<int> SystemLanguage() {
  const std::string locale = Host::Current().SystemLanguage();
  if (!locale.starts_with("zh")) return std::nullopt;
  constexpr std::array kTraditional{"zh_TW", "zh_HK", "zh_MO", "zh_Hant"};
  // Matching by prefix makes zh_Hant_HK traditional too; zh_CN matches none and is simplified.
  const bool traditional =
      std::ranges::any_of(kTraditional, [&](const char* name) { return locale.starts_with(name); });
  return traditional ? SettingsData::kTraditionalChinese : SettingsData::kSimplifiedChinese;
}

}  // namespace

void SettingsData::ReadOptions() {
  Options options = kInitialOptions;
  store::Load(OptionsPath(), options);
  SoundVolume = options.SoundVolume;
  MusicVolume = options.MusicVolume;
  SettingVersion = options.SettingVersion;
  // On first use a Chinese system decides, and with any other the current language stays. Later
  // the saved choice counts.
  Language = SettingVersion == kFirstUse ? SystemLanguage().value_or(Language) : options.Language;
  FenBianLvIndex = options.FenBianLvIndex;
  FullScreen = options.FullScreen;
  isTiaoGuoDongHua = options.isTiaoGuoDongHua;
}

bool SettingsData::SaveOptions() { return store::Save(OptionsPath(), Options{}); }

std::span<const Resolution> SettingsData::Resolutions() {
  const Resolution screen = Host::Current().LargestResolution();
  const auto fits = [&](Resolution size) { return size.width <= screen.width && size.height <= screen.height; };
  const auto fitting = static_cast<std::size_t>(std::ranges::count_if(kResolutions, fits));
  // On a 1600 by 900 screen three sizes fit and are offered; on 800 by 600 none fits, and the two
  // smallest are offered anyway.
  return std::span(kResolutions).first(std::max(fitting, kAlwaysOffered));
}

void SettingsData::SheZhiFenBianLv() {
  const std::span<const Resolution> resolutions = Resolutions();
  // The index may have been saved with a larger screen: 4 becomes 2 where three sizes are offered.
  FenBianLvIndex = std::clamp(FenBianLvIndex, 0, static_cast<int>(resolutions.size()) - 1);
  Host::Current().SetResolution(resolutions[static_cast<std::size_t>(FenBianLvIndex)], FullScreen);
}

}  // namespace oneroom
