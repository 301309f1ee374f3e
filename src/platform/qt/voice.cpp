/*
 * Plays one clip on its own thread: it reads a chunk, scales it by the volume and writes it to a
 * blocking PulseAudio stream, until the file ends or a stop is requested. The stop is looked for
 * between chunks, so a write under way is finished first. Owner and thread share the volume and
 * the end flag as atomics, and the stop through the thread's token, so there is no lock.
 */
#include "platform/qt/voice.h"

#include <pulse/simple.h>
#include <sndfile.h>

#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace oneroom::qt {
namespace {

// The server holds three chunks, which is also how long a change of volume takes to be heard.
constexpr int kChunksPerSecond = 6;
constexpr std::uint32_t kChunksBuffered = 3;
constexpr std::chrono::seconds kRetryTime{5};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;
using Connection = std::unique_ptr<pa_simple, decltype(&pa_simple_free)>;

std::size_t SamplesPerChunk(const SF_INFO& format) {
  // Dividing first keeps whole frames, which sf_read_float needs: 44100 Hz in stereo gives 7350
  // frames, or 14700 floats.
  return static_cast<std::size_t>(format.samplerate / kChunksPerSecond) * static_cast<std::size_t>(format.channels);
}

// Empty at the end of the file.
std::vector<float> ReadChunk(const SoundFile& file, const SF_INFO& format) {
  std::vector<float> samples(SamplesPerChunk(format));
  // The last chunk is cut to what was really read, down to nothing at the end.
  samples.resize(static_cast<std::size_t>(sf_read_float(file.get(), samples.data(), std::ssize(samples))));
  return samples;
}

// Null if there is no sound server.
Connection Connect(const SF_INFO& format) {
  constexpr std::uint32_t kDefault = UINT32_MAX;
  const pa_sample_spec samples{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(format.samplerate),
                               static_cast<std::uint8_t>(format.channels)};
  const auto chunk = static_cast<std::uint32_t>(SamplesPerChunk(format) * sizeof(float));
  // UINT32_MAX leaves a value to the server. For 44100 Hz in stereo a chunk is 58800 bytes, and
  // three of them last half a second.
  const pa_buffer_attr buffer{.maxlength = kDefault,
                              .tlength = kChunksBuffered * chunk,
                              .prebuf = kDefault,
                              .minreq = chunk,
                              .fragsize = kDefault};
  return {pa_simple_new(nullptr, "oneroom", PA_STREAM_PLAYBACK, nullptr, "sound", &samples, nullptr, &buffer, nullptr),
          pa_simple_free};
}

void WaitToRetry(const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // Nothing notifies this local condition: only the time running out or a stop ends the wait.
  std::condition_variable_any().wait_for(lock, stop, kRetryTime, [] { return false; });
}

}  // namespace

Voice::Voice(Clip clip, float volume, std::function<void()> on_ended)
    : clip_(std::move(clip)),
      volume_(volume),
      thread_([this, on_ended = std::move(on_ended)](const std::stop_token& stop) {
        if (PlayToEnd(stop)) on_ended();
        // Set last, and also after a failure: Speaker destroys voices that are over, which joins
        // this thread.
        is_over_ = true;
      }) {}

// False if it was stopped or cannot be played.
bool Voice::PlayToEnd(const std::stop_token& stop) const {
  SF_INFO format{};
  const SoundFile file(sf_open(clip_.file.c_str(), SFM_READ, &format), sf_close);
  if (!file) {
    qWarning("Cannot play %s", clip_.file.c_str());
    return false;
  }
  Connection server(nullptr, pa_simple_free);
  while (!stop.stop_requested()) {
    if (!server) server = Connect(format);
    if (!server) {
      // This also holds when the server is lost midway: a clip that does not wait is dropped, and
      // on_ended is not called.
      if (!clip_.waits_for_server) return false;
      WaitToRetry(stop);
      continue;
    }
    std::vector<float> chunk = ReadChunk(file, format);
    // A file that is empty even after the rewind ends here rather than looping forever.
    if (chunk.empty() && clip_.loop && sf_seek(file.get(), 0, SEEK_SET) == 0) chunk = ReadChunk(file, format);
    if (chunk.empty()) {
      pa_simple_drain(server.get(), nullptr);
      break;
    }
    // Read once, so that one chunk has one volume.
    const float volume = volume_;
    for (float& sample : chunk) sample *= volume;
    // The next turn reconnects at once and goes on from the following chunk.
    if (pa_simple_write(server.get(), chunk.data(), chunk.size() * sizeof(float), nullptr) < 0) server.reset();
  }
  // A stop during the drain also counts as cut short.
  return !stop.stop_requested();
}

}  // namespace oneroom::qt
