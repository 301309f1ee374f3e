#pragma once

#include <QElapsedTimer>
#include <QQmlIncubationController>
#include <QTimer>

namespace oneroom::qt {

// Creates what is made in the background, a little in each frame: the rows about to scroll into sight, and the screens
// made ahead of being shown. Qt's own takes most of a frame. While the window draws nothing it takes more.
class Incubator final : public QQmlIncubationController {
 public:
  Incubator() {
    timer_.setInterval(kFrameMs);
    timer_.callOnTimeout([this] { incubateFor(since_frame_.elapsed() < kStillMs ? kSliceMs : kStillSliceMs); });
  }

  // Called when a frame has been drawn.
  void FrameDrawn() { since_frame_.start(); }

 private:
  static constexpr int kFrameMs = 16;
  static constexpr int kSliceMs = 2;
  static constexpr int kStillMs = 2 * kFrameMs;
  static constexpr int kStillSliceMs = 12;

  void incubatingObjectCountChanged(int count) override {
    if (count == 0) {
      timer_.stop();
    } else if (!timer_.isActive()) {
      since_frame_.start();  // what starts it most likely draws a frame, too
      timer_.start();
    }
  }

  QTimer timer_;
  QElapsedTimer since_frame_;
};

}  // namespace oneroom::qt
