#pragma once

#include <QElapsedTimer>
#include <QString>
#include <filesystem>

class QQuickWindow;

namespace oneroom::qt {

// For checks that play the installed game by real input: with ONEROOM_REACH_FILE set, the file tells after each frame
// where the player is, how large the window is, how many frames it has drawn, and what a finger can reach there, at
// which pixel of the window. It is replaced whole, so that a reader never sees half of it.
class ReachReport {
 public:
  explicit ReachReport(QQuickWindow& window);

  void AfterFrame();

 private:
  QQuickWindow& window_;
  std::filesystem::path file_;
  QString written_;
  QElapsedTimer since_written_;
  long long frames_ = 0;
};

}  // namespace oneroom::qt
