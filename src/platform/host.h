#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace oneroom {

struct Resolution {
  int width = 0;
  int height = 0;
};

// What the game asks of the machine. As it stands, it is a machine with no window and no loudspeaker.
// The newest Host is the one in use for as long as it lives.
class Host {
 public:
  Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host();

  static Host& Current();

  virtual Resolution WindowResolution() const { return {1920, 1080}; }
  virtual Resolution LargestResolution() const { return {2560, 1440}; }
  virtual void SetResolution(Resolution /*resolution*/, bool /*full_screen*/) {}
  virtual std::string SystemLanguage() const { return "zh_CN"; }
  virtual void OpenUrl(std::string_view /*url*/) {}
  virtual void Quit() {}

  // A clip plays from its start; when it ends by itself, the host calls AudioSource::ClipEnded.
  virtual void PlayClip(const std::filesystem::path& /*file*/, float /*volume*/, bool /*loop*/) {}
  virtual void SetClipVolume(const std::filesystem::path& /*file*/, float /*volume*/) {}
  virtual void StopClip(const std::filesystem::path& /*file*/) {}

  // Begins, or goes on, preparing a scene's layout in the background. True once it is ready.
  virtual bool PrepareScene(std::string_view /*name*/) { return true; }
  // The active scene is about to be destroyed: whatever shows it lets go of it first.
  virtual void LeavingScene() {}

 private:
  Host* previous_;
};

}  // namespace oneroom
