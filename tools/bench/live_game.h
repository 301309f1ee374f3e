#pragma once

#include <QObject>
#include <QQuickWindow>
#include <functional>
#include <string_view>
#include <vector>

namespace oneroom::bench {

// The game as a player starts it: its own window, frame loop and loudspeaker, on the real clock.
class LiveGame {
 public:
  // Starts it, and leaves it when the visit returns. Once in a process.
  static void Visit(const std::function<void(LiveGame&)>& visit);

  // Names are those of playtest.
  void Tap(std::string_view name);
  void RightClick();
  void Flick(std::string_view list, double pixels_per_second);

  // These let the game run, and give the milliseconds of work that went into each frame drawn meanwhile.
  std::vector<double> Watch(double seconds);
  std::vector<double> WatchUntil(const std::function<bool()>& done);
  void WaitForScene(std::string_view name);

  // Sleeps in the event loop as the game does, and gives the number of frames drawn meanwhile.
  int Idle(double seconds);

 private:
  LiveGame();

  QQuickWindow& window_;
  QObject listener_;
  int frames_ = 0;
  double work_ = 0;  // since the last frame
};

}  // namespace oneroom::bench
