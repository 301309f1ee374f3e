#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace oneroom {

// Plays a named interface sound ("Pop") once, at the master volume.
void PlaySound(std::string_view name);
void SetMasterSoundVolume(float volume);

// Plays one clip at a time, at a volume of its own. A clip is named by its folder: "Sounds/TimeAS", "Music/menu".
class AudioSource {
 public:
  explicit AudioSource(std::string clip = {});
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  // For the host: tells the sources that were playing this file.
  static void ClipEnded(const std::filesystem::path& file);

  const std::string& clip() const { return clip_; }
  bool playing() const { return playing_; }
  bool loop() const { return loop_; }
  float volume() const { return volume_; }

  void SetClip(std::string clip);  // stops the clip before it
  void SetVolume(float volume);
  void Play(bool loop = false);  // from the start
  void Stop();

  std::function<void()> on_ended;

 private:
  std::string clip_;
  float volume_ = 1;
  bool playing_ = false;
  bool loop_ = false;
};

}  // namespace oneroom
