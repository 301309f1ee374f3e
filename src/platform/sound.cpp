/*
 * Plays clips through the host and keeps a list of the living AudioSources. The host knows a clip
 * only by its file, so when one ends, ClipEnded compares that file with the one FileOf gives for
 * each playing source. PlaySound belongs to no source, and the master volume counts only at the
 * moment a sound starts.
 */
#include "platform/sound.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/resources.h"

namespace oneroom {
namespace {

float master_volume = 1;

// Never destroyed, because a source may be a static object itself.
std::vector<AudioSource*>& Sources() {
  static auto* sources = new std::vector<AudioSource*>;
  return *sources;
}

// Empty if there is no such clip.
const std::filesystem::path& FileOf(const std::string& clip) {
  // A clip without a file is remembered too, as an empty path, so the disk is asked once for each
  // name. The returned references last, because a map does not move its entries when it grows.
  static auto* files = new std::map<std::string, std::filesystem::path>;
  auto [entry, is_new] = files->try_emplace(clip);
  if (is_new) {
    const auto file = AssetFolder() / "Audio" / (clip + (clip.starts_with("Music/") ? ".ogg" : ".wav"));
    if (std::filesystem::exists(file)) entry->second = file;
  }
  return entry->second;
}

bool PlayClip(const std::string& clip, float volume, bool loop) {
  const std::filesystem::path& file = FileOf(clip);
  if (file.empty()) {
    ReportMissing("sound " + clip);
    return false;
  }
  Host::Current().PlayClip(file, volume, loop);
  return true;
}

}  // namespace

void PlaySound(std::string_view name) { PlayClip("Sounds/" + std::string(name), master_volume, false); }
void SetMasterSoundVolume(float volume) { master_volume = volume; }

AudioSource::AudioSource(std::string clip) : clip_(std::move(clip)) { Sources().push_back(this); }

AudioSource::~AudioSource() {
  Stop();
  std::erase(Sources(), this);
}

void AudioSource::ClipEnded(const std::filesystem::path& file) {
  // Walks a copy, since on_ended may create a source, and a growing vector would invalidate the
  // loop's iterators.
  for (AudioSource* source : std::vector(Sources())) {
    if (!source->playing_ || FileOf(source->clip_) != file) continue;
    // Cleared before the callback, so that a Play from within on_ended is not undone here.
    source->playing_ = false;
    if (source->on_ended) source->on_ended();
  }
}

void AudioSource::SetClip(std::string clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (playing_) Host::Current().SetClipVolume(FileOf(clip_), volume);
}

void AudioSource::Play(bool loop) {
  loop_ = loop;
  playing_ = PlayClip(clip_, volume_, loop);
}

void AudioSource::Stop() {
  if (std::exchange(playing_, false)) Host::Current().StopClip(FileOf(clip_));
}

}  // namespace oneroom
