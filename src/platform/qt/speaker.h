#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace oneroom::qt {

// Real sound: short clips side by side, and one piece of music. Without a sound device it stays silent.
class Speaker {
 public:
  using Path = std::filesystem::path;

  explicit Speaker(std::function<void(const Path&)> on_ended) : on_ended_(std::move(on_ended)) {}

  void Play(const Path& file, float volume, bool loop);
  void SetVolume(const Path& file, float volume);
  void Stop(const Path& file);

 private:
  struct Music {
    QAudioOutput output;
    QMediaPlayer player;
    Path file;
  };

  void PlayMusic(const Path& file, float volume, bool loop);
  void PlayEffect(const Path& file, float volume, bool loop);

  std::function<void(const Path&)> on_ended_;
  std::unique_ptr<Music> music_;  // made on first use, which keeps it out of the start-up time
  std::map<Path, QSoundEffect> effects_;
};

}  // namespace oneroom::qt
