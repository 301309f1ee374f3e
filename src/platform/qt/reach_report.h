#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <functional>

class QQuickView;

namespace oneroom::qt {

// For checks that play the installed game by real input: with ONEROOM_REACH_FILE set, the file tells after each frame
// where the player is, how large the window is, how many frames it has drawn and how many inputs it has taken (a press,
// a release, a wheel turn, a key, a text committed by an input method; and the keys on their own, with the one that the
// last of them let go), whether anything is still moving, being made, drawn or resized, or due from the game, and what
// a finger can reach there, at which pixel of the window. It is replaced whole, so that a reader never sees half of it.
// A reader waits for "still" rather than for a quiet moment: however slow the machine, what the file shows then stays
// so until the next input.
class ReachReport : public QObject {
 public:
  // `window_busy` tells what the window itself has in hand, such as a size of the game's to apply.
  ReachReport(QQuickView& view, std::function<QStringList()> window_busy);

  void AfterFrame();

 protected:
  // Counts the presses, releases, wheel turns and keys that reach the window, ahead of whatever may take them on the
  // way (an open popup takes a press before the window itself sees it), and the texts that an input method commits.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Count();
  // Writes the file if what it tells has changed, or if a frame is news.
  void Write(bool frame);

  QQuickView& view_;
  std::function<QStringList()> window_busy_;
  std::filesystem::path file_;
  QString written_;
  QElapsedTimer since_written_;
  // Motion can end, and an input be taken, without a frame: the file is looked at again shortly.
  QTimer again_;
  long long frames_ = 0;
  long long inputs_ = 0;
  long long keys_ = 0;  // of the inputs
  QString last_key_;    // that the last key event let go; empty if it pressed one
};

}  // namespace oneroom::qt
