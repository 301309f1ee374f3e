#pragma once

#include <QQmlIncubationController>
#include <QTimer>

namespace oneroom::qt {

// Creates what is made in the background, a little in each frame: the rows about to scroll into sight and the screens
// made ahead. Qt's own takes most of a frame.
class Incubator final : public QQmlIncubationController {
 public:
  Incubator() {
    timer_.setInterval(kFrameMs);
    timer_.callOnTimeout([this] { incubateFor(kSliceMs); });
  }

 private:
  static constexpr int kFrameMs = 16;
  static constexpr int kSliceMs = 2;

  void incubatingObjectCountChanged(int count) override {
    if (count == 0) {
      timer_.stop();
    } else if (!timer_.isActive()) {
      timer_.start();
    }
  }

  QTimer timer_;
};

}  // namespace oneroom::qt
