#pragma once

#include <QObject>
#include <QSoundEffect>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/qt/music_stream.h"

namespace oneroom::qt {

// Real sound: short clips side by side, and one piece of music. Without a sound device it stays silent.
class Speaker {
 public:
  using Path = std::filesystem::path;

  explicit Speaker(const std::function<void(const Path&)>& on_ended);

  void Play(const Path& file, float volume, bool loop);
  void SetVolume(const Path& file, float volume);
  void Stop(const Path& file);

 private:
  void PlayEffect(const Path& file, float volume, bool loop);

  QObject home_;  // brings the stream's reports to this thread
  MusicStream music_;
  Path piece_;
  std::map<Path, QSoundEffect> effects_;
};

}  // namespace oneroom::qt
