#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

namespace oneroom::qt {

// One playing of a sound file through PulseAudio or PipeWire, on a thread that wakes a few times a second. (Qt's own
// players wake a hundred times as often, and make the window's thread wait for the sound server.)
class Voice {
 public:
  struct Clip {
    std::filesystem::path file;
    bool loop = false;
    bool waits_for_server = false;  // otherwise it is dropped while there is none
  };

  // If the clip ends by itself, on_ended is called on the voice's thread.
  Voice(Clip clip, float volume, std::function<void()> on_ended);

  const std::filesystem::path& file() const { return clip_.file; }
  void SetVolume(float volume) { volume_ = volume; }

  // It falls silent within a moment, and destroying it waits for that.
  void Stop() { thread_.request_stop(); }
  bool IsOver() const { return is_over_; }

 private:
  bool PlayToEnd(const std::stop_token& stop) const;

  Clip clip_;
  std::atomic<float> volume_;
  std::atomic<bool> is_over_ = false;
  std::jthread thread_;
};

}  // namespace oneroom::qt
