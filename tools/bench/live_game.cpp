/*
 * Runs the desktop game inside the bench's own process and lets a visit tap, scroll and watch it.
 * Visit queues the callback, enters the game's event loop and leaves it when the callback is
 * through. Work from taps and events adds up in work_ until a frame is swapped, and is then
 * charged to that frame.
 */
#include "bench/live_game.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <utility>

#include "app/scenes.h"
#include "bench/figures.h"
#include "core/about.h"
#include "platform/qt/desktop.h"
#include "platform/qt/element_model.h"
#include "playtest/hand.h"
#include "playtest/search.h"

namespace oneroom::bench {
namespace {

using playtest::Failure;

constexpr int kPatienceMs = 120'000;
constexpr int kPollMicroseconds = 1000;

int ToMilliseconds(double seconds) { return static_cast<int>(seconds * 1000); }

qt::ElementModel& ModelOf(std::string_view name) {
  const std::vector<ui::Element*> found = playtest::FindInSight(name);
  qt::ElementModel* model = found.empty() ? nullptr : qt::ElementModel::Of(*found.front());
  if (model == nullptr) throw Failure(std::string(name) + " is not in sight");
  return *model;
}

}  // namespace

void LiveGame::Visit(const std::function<void(LiveGame&)>& visit) {
  // Static, because qAddPreRoutine takes a plain function pointer, which cannot capture. The
  // function refers to locals of this call, which last until RunOnDesktop has returned.
  static std::function<void()> once_running;
  std::exception_ptr thrown;
  once_running = [&] {
    try {
      LiveGame game;
      visit(game);
    } catch (...) {
      // An exception must not pass through Qt's event loop, so it is kept and thrown again after
      // the loop has ended.
      thrown = std::current_exception();
    }
    QCoreApplication::exit();
  };
  // The routine runs while the application object is still being built; the timer puts the visit
  // off until the event loop turns and the window is there.
  qAddPreRoutine([] { QTimer::singleShot(0, once_running); });

  std::string program = "oneroom";
  std::array<char*, 2> arguments{program.data(), nullptr};
  SetSceneBuilder(BuildScene);
  const int status = qt::RunOnDesktop(1, arguments.data(), kGameTitle, kBootScene);
  // Comes before the status, so that the visit's own error is the one reported.
  if (thrown) std::rethrow_exception(thrown);
  if (status != EXIT_SUCCESS) throw Failure("the game failed");
}

LiveGame::LiveGame() : window_(dynamic_cast<QQuickWindow&>(*QGuiApplication::topLevelWindows().front())) {
  // With listener_ as its context the connection ends with this object, and the count changes in
  // the thread that watches it.
  QObject::connect(&window_, &QQuickWindow::frameSwapped, &listener_, [this] { ++frames_; });
}

void LiveGame::Tap(std::string_view name) {
  qt::ElementModel& model = ModelOf(name);
  // Assigned, not added: a tap starts a new sum, which the next frame watched will carry.
  work_ = TimeOf([&] { model.tap(); });
}

void LiveGame::RightClick() { QTest::mouseClick(&window_, Qt::RightButton, {}, {1, 1}); }

void LiveGame::Flick(std::string_view list, double pixels_per_second) {
  const QObject* rows = ModelOf(list).rows();
  for (QList<QQuickItem*> items{window_.contentItem()}; !items.empty();) {
    QQuickItem* item = items.takeLast();
    // The view is known by its model, the rows of the named list, as the visual items do not carry
    // playtest's names.
    if (item->inherits("QQuickItemView") && item->property("model").value<QObject*>() == rows) {
      // A negative speed moves the view towards the end of the list.
      QMetaObject::invokeMethod(item, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -pixels_per_second));
      return;
    }
    items += item->childItems();
  }
  throw Failure("no view shows " + std::string(list));
}

std::vector<double> LiveGame::Watch(double seconds) {
  const QDeadlineTimer end(ToMilliseconds(seconds));
  return WatchUntil([&] { return end.hasExpired(); });
}

// It polls, so that the time spent on events can be told from the time spent waiting for them.
std::vector<double> LiveGame::WatchUntil(const std::function<bool()>& done) {
  std::vector<double> times;
  for (const QDeadlineTimer end(kPatienceMs); !done(); QThread::usleep(kPollMicroseconds)) {
    if (end.hasExpired()) throw Failure("waited in vain in " + std::string(ActiveSceneName()));
    const int frames_before = frames_;
    const double start = Milliseconds();
    // A turn without events goes on to the sleep, which lies outside the timed span.
    if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) continue;
    // Qt holds deferred deletions back while events are polled inside an outer loop, so they are
    // sent by hand, and their cost is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    work_ += Milliseconds() - start;
    // Work that led to no frame stays in the sum for the next one. Two frames in one turn give one
    // entry.
    if (frames_ > frames_before) times.push_back(std::exchange(work_, 0));
  }
  return times;
}

void LiveGame::WaitForScene(std::string_view name) {
  constexpr double kSettleSeconds = 0.6;
  WatchUntil([&] { return ActiveSceneName() == name; });
  Watch(kSettleSeconds);
}

int LiveGame::Idle(double seconds) {
  const int frames_before = frames_;
  QEventLoop loop;
  QTimer::singleShot(ToMilliseconds(seconds), &loop, &QEventLoop::quit);
  loop.exec();
  return frames_ - frames_before;
}

}  // namespace oneroom::bench
