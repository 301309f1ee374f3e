#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace oneroom {

// The story events that force a track.
enum class BGMShiJian {
  MaMaShengBingHouXuanZeLiaoJie,  // ZhaiNan learns of his mother's illness
};

// The one music player. It outlives the scenes, and chooses again whenever a track ends.
class BGMManager {
 public:
  // Tracks that take turns. The place in the list carries over from run to run.
  struct Playlist {
    std::vector<std::string> tracks;
    std::size_t cursor = 0;
  };

  static BGMManager& GetInstance();

  void ChuShiHua();  // at start-up: silence, and each list at its starting place

  // Starts what suits the scene and the run. Only the menu theme is never restarted.
  void ChangeBGM();
  void QiangZhiBoFangBGM(BGMShiJian ShiJian);  // cuts in with the event's track, once

  AudioSource SourceInThis;
  Playlist GameRelaxMusic;   // ordinary days
  Playlist GameSadMusic;     // poverty
  Playlist GameCuiLeiMusic;  // the mother's illness
  Playlist GameYaLiDaMusic;  // high stress

 private:
  BGMManager();

  void PlayForRun();
  void PlayNext(Playlist& list);
  void PlayAt(const Playlist& list, std::size_t position);
  void Play(std::string track, bool loop = false);
};

}  // namespace oneroom
