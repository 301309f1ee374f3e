/*
 * Plays the latest requested piece on a worker thread, which decodes it chunk by chunk and writes
 * each chunk to a blocking PulseAudio stream. Play puts its request into a single slot under the
 * mutex and raises has_request_. Serve takes it from there, and PlayToEnd looks at the flag
 * between chunks, so that a newer request cuts the current piece short. The server's small buffer
 * paces the loop, since a write waits until there is room.
 */
#include "platform/qt/music_stream.h"

#include <pulse/simple.h>
#include <vorbis/vorbisfile.h>

#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace oneroom::qt {
namespace {

// The server holds two chunks, which is also how long a change of volume takes to be heard.
constexpr std::uint32_t kChunksPerSecond = 5;
constexpr std::uint32_t kChunksBuffered = 2;
constexpr std::chrono::seconds kRetryTime{5};

using Connection = std::unique_ptr<pa_simple, decltype(&pa_simple_free)>;

class Decoder {
 public:
  explicit Decoder(const std::filesystem::path& file) : is_open_(ov_fopen(file.c_str(), &ogg_) == 0) {
    if (const vorbis_info* info = is_open_ ? ov_info(&ogg_, -1) : nullptr) {
      format_ = {PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(info->rate),
                 static_cast<std::uint8_t>(info->channels)};
    }
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() {
    if (is_open_) ov_clear(&ogg_);
  }

  bool is_open() const { return is_open_; }
  const pa_sample_spec& format() const { return format_; }
  // Dividing first keeps whole frames: 44100 Hz in stereo gives 8820 frames, or 17640 floats, for
  // a fifth of a second.
  std::uint32_t SamplesPerChunk() const { return format_.rate / kChunksPerSecond * format_.channels; }
  bool Rewind() { return ov_raw_seek(&ogg_, 0) == 0; }

  // The channels are interleaved. Empty at the end.
  std::vector<float> NextChunk(float volume) {
    std::vector<float> samples;
    samples.reserve(SamplesPerChunk());
    // One read often yields less than was asked for, so it is repeated until the chunk is full.
    while (samples.size() < SamplesPerChunk()) {
      float** channels = nullptr;
      const auto wanted = static_cast<int>((SamplesPerChunk() - samples.size()) / format_.channels);
      const auto frames = ov_read_float(&ogg_, &channels, wanted, nullptr);
      // Zero is the end, a negative count an error. A chained section with another channel count
      // would not fit the open stream. What was gathered before is still returned.
      if (frames <= 0 || ov_info(&ogg_, -1)->channels != format_.channels) break;
      for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < format_.channels; ++channel)
          samples.push_back(channels[channel][frame] * volume);
      }
    }
    return samples;
  }

 private:
  // Declared before is_open_, whose initializer fills it: the other way round, the zeroing here
  // would wipe the opened file.
  OggVorbis_File ogg_{};
  bool is_open_;
  pa_sample_spec format_{};
};

// Null if there is no sound server.
Connection Connect(const Decoder& decoder) {
  constexpr std::uint32_t kDefault = UINT32_MAX;
  const auto chunk = static_cast<std::uint32_t>(decoder.SamplesPerChunk() * sizeof(float));
  const pa_buffer_attr buffer{.maxlength = kDefault,
                              .tlength = kChunksBuffered * chunk,
                              .prebuf = kDefault,
                              .minreq = chunk / 2,
                              .fragsize = kDefault};
  return {pa_simple_new(nullptr, "oneroom", PA_STREAM_PLAYBACK, nullptr, "music", &decoder.format(), nullptr, &buffer,
                        nullptr),
          pa_simple_free};
}

}  // namespace

// thread_ is the last member, so it starts once the others exist and is stopped and joined before
// they go.
MusicStream::MusicStream(std::function<void(const Path&)> on_ended)
    : on_ended_(std::move(on_ended)), thread_([this](const std::stop_token& quit) { Serve(quit); }) {}

void MusicStream::Play(const Path& file, bool loop) {
  const std::scoped_lock lock(mutex_);
  // A request not yet taken is overwritten, so only the latest is played.
  request_ = {file, loop};
  has_request_ = true;
  requested_.notify_one();
}

void MusicStream::Serve(const std::stop_token& quit) {
  std::unique_lock lock(mutex_);
  while (requested_.wait(lock, quit, [this] { return has_request_.exchange(false); })) {
    // Copied, because Play may change request_ as soon as the lock is released.
    const Request request = request_;
    lock.unlock();
    // Called without the lock, so that the callback may itself call Play.
    if (!request.file.empty() && PlayToEnd(request, quit)) on_ended_(request.file);
    lock.lock();
  }
}

// False if it was cut short or cannot be played.
bool MusicStream::PlayToEnd(const Request& request, const std::stop_token& quit) {
  Decoder decoder(request.file);
  if (!decoder.is_open()) {
    qWarning("Cannot play %s", request.file.c_str());
    return false;
  }
  Connection server = Connect(decoder);
  // The flag is only read here; it stays raised for Serve to take.
  while (!has_request_ && !quit.stop_requested()) {
    if (!server) {
      if (WaitToRetry(quit)) server = Connect(decoder);
      continue;
    }
    std::vector<float> chunk = decoder.NextChunk(volume_);
    // If even the rewound file gives nothing, the piece ends instead of looping forever.
    if (chunk.empty() && request.loop && decoder.Rewind()) chunk = decoder.NextChunk(volume_);
    if (chunk.empty()) {
      // Waits until the buffered rest has been heard. A request that came meanwhile makes the
      // result false, so the old piece is not reported as ended.
      pa_simple_drain(server.get(), nullptr);
      return !has_request_;
    }
    // The decoder keeps its place, so after a reconnection the piece goes on from the next chunk.
    if (pa_simple_write(server.get(), chunk.data(), chunk.size() * sizeof(float), nullptr) < 0) server.reset();
  }
  return false;
}

// False if the piece is no longer wanted.
bool MusicStream::WaitToRetry(const std::stop_token& quit) {
  std::unique_lock lock(mutex_);
  // A stop can end the wait with no request raised, hence the second check.
  return !requested_.wait_for(lock, quit, kRetryTime, [this] { return has_request_.load(); }) && !quit.stop_requested();
}

}  // namespace oneroom::qt
