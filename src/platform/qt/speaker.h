#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <filesystem>
#include <functional>
#include <list>
#include <map>

#include "platform/qt/voice.h"

namespace oneroom::qt {

// Real sound: any clips side by side. Without a sound server it stays silent, and the music waits for one.
class Speaker {
 public:
  using Path = std::filesystem::path;

  explicit Speaker(std::function<void(const Path&)> on_ended) : on_ended_(std::move(on_ended)) {}
  ~Speaker();

  void Play(const Path& file, float volume, bool loop);
  void SetVolume(const Path& file, float volume);
  void Stop(const Path& file);

 private:
  std::function<void(const Path&)> on_ended_;
  QObject home_;  // brings the voices' reports to this thread
  std::list<Voice> voices_;
  std::map<Path, QDeadlineTimer> just_begun_;
};

}  // namespace oneroom::qt
