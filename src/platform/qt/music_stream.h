#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace oneroom::qt {

// Plays one Ogg Vorbis file at a time through PulseAudio or PipeWire, on a thread of its own that wakes a few times a
// second. (QMediaPlayer wakes hundreds of times for the same.) While there is no sound server, the piece waits for one.
class MusicStream {
 public:
  using Path = std::filesystem::path;

  // A piece that ends by itself is reported on the stream's thread.
  explicit MusicStream(std::function<void(const Path&)> on_ended);

  // None of these waits for the thread.
  void Play(const Path& file, bool loop);
  void Stop() { Play({}, false); }
  void SetVolume(float volume) { volume_ = volume; }

 private:
  struct Request {
    Path file;  // empty for silence
    bool loop = false;
  };

  void Serve(const std::stop_token& quit);
  bool PlayToEnd(const Request& request, const std::stop_token& quit);
  bool WaitToRetry(const std::stop_token& quit);

  std::function<void(const Path&)> on_ended_;
  std::atomic<float> volume_ = 1;
  std::mutex mutex_;
  std::condition_variable_any requested_;
  Request request_;
  std::atomic<bool> has_request_ = false;
  std::jthread thread_;
};

}  // namespace oneroom::qt
