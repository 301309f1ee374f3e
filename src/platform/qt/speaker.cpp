#include "platform/qt/speaker.h"

namespace oneroom::qt {
namespace {

// A time jump asks for the same sound hundreds of times at once. No ear could tell starts this close apart.
constexpr int kShortestRepeatMs = 60;

}  // namespace

// All are told first, so that they fall silent together.
Speaker::~Speaker() {
  for (Voice& voice : voices_) voice.Stop();
}

void Speaker::Play(const Path& file, float volume, bool loop) {
  if (!just_begun_[file].hasExpired()) return;
  Stop(file);
  just_begun_[file].setRemainingTime(kShortestRepeatMs);
  voices_.remove_if([](const Voice& voice) { return voice.IsOver(); });
  voices_.emplace_back(Voice::Clip{.file = file, .loop = loop, .waits_for_server = file.extension() == ".ogg"}, volume,
                       [this, file] { QMetaObject::invokeMethod(&home_, [this, file] { on_ended_(file); }); });
}

void Speaker::SetVolume(const Path& file, float volume) {
  for (Voice& voice : voices_) {
    if (voice.file() == file) voice.SetVolume(volume);
  }
}

void Speaker::Stop(const Path& file) {
  just_begun_.erase(file);
  for (Voice& voice : voices_) {
    if (voice.file() == file) voice.Stop();
  }
}

}  // namespace oneroom::qt
