/*
 * Runs the game as a Host with a Qt window, a speaker and a single timer. A frame runs the game's
 * work, presents the window and asks NextFrameDue when to set the timer again. Input from the
 * window and clips that end come in through Input, which handles them at once and then schedules a
 * frame. Both paths go through Guarded, which sets the game's time first and turns an exception
 * into a logged exit.
 */
#include "platform/qt/desktop.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/frame.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/qt/speaker.h"
#include "platform/qt/window.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/ui/screen.h"

namespace oneroom::qt {
namespace {

// The least time from the start of one frame to the start of the next.
constexpr double kFrameSeconds = 1.0 / 60;

// With QT_LOGGING_RULES=oneroom.place.debug=true, the log tells where the player is: "Scene/TopScreen".
Q_LOGGING_CATEGORY(PlaceLog, "oneroom.place", QtInfoMsg)

// The folder with assets/ and ui/: beside an installed program, or else the source tree it was built from.
std::filesystem::path ContentFolder() {
  // A program in prefix/bin looks for its content in prefix/share/oneroom.
  const std::filesystem::path program_folder = QCoreApplication::applicationDirPath().toStdString();
  const std::filesystem::path installed = program_folder.parent_path() / "share" / "oneroom";
  return std::filesystem::exists(installed) ? installed : std::filesystem::path(ONEROOM_SOURCE_DIR);
}

// Runs frames only while the game has something to do, and sleeps otherwise.
class Desktop final : public Host {
 public:
  explicit Desktop(const std::filesystem::path& layout_folder)
      : window_(layout_folder, [this](const std::function<void()>& input) { Input(input); }),
        speaker_([this](const std::filesystem::path& file) { Input([&] { AudioSource::ClipEnded(file); }); }) {
    clock_.start();
    // Each frame has to set the timer anew, which is what lets an idle game sleep.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { Guarded([this] { Frame(); }); });
    timer_.start(0);
    window_.setMinimumSize({960, 540});
    window_.show();
  }

  // Members are destroyed after this body, so the scene goes while the window and the speaker
  // still exist.
  ~Desktop() override { UnloadScene(); }

  Resolution WindowResolution() const override { return Pixels(window_.size()); }
  Resolution LargestResolution() const override { return Pixels(window_.screen()->size()); }

  void SetResolution(Resolution resolution, bool full_screen) override { window_.RequestSize(resolution, full_screen); }

  std::string SystemLanguage() const override { return QLocale::system().name().toStdString(); }
  void OpenUrl(std::string_view url) override {
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(std::string(url))));
  }
  void Quit() override { QCoreApplication::quit(); }

  void PlayClip(const std::filesystem::path& file, float volume, bool loop) override {
    speaker_.Play(file, volume, loop);
  }
  void SetClipVolume(const std::filesystem::path& file, float volume) override { speaker_.SetVolume(file, volume); }
  void StopClip(const std::filesystem::path& file) override { speaker_.Stop(file); }

  bool PrepareScene(std::string_view name) override { return window_.PrepareScene(name); }
  void LeavingScene() override { window_.LeaveScene(); }

 private:
  Resolution Pixels(QSize size) const {
    // Qt gives sizes in device-independent units: 960 by 540 at a ratio of 2 is 1920 by 1080
    // pixels.
    size *= window_.devicePixelRatio();
    return {size.width(), size.height()};
  }

  double RealTime() const { return static_cast<double>(clock_.nsecsElapsed()) * 1e-9; }

  // No exception may pass through Qt's event loop.
  void Guarded(const std::function<void()>& work) {
    // After the first failure no more game code runs here, even if Qt still delivers events before
    // its loop ends.
    if (failed_) return;
    try {
      SetNow(RealTime());
      work();
    } catch (const std::exception& error) {
      failed_ = true;
      Log(error.what());
      QCoreApplication::exit(EXIT_FAILURE);
    }
  }

  void Input(const std::function<void()>& input) {
    Guarded(input);
    // The frame is asked for at the present time, but ScheduleFrame still keeps its distance from
    // the last one.
    ScheduleFrame(Now());
  }

  void Frame() {
    // Taken before the work, so the time a frame needs counts toward the gap to the next.
    last_frame_ = Now();
    RunFrame();
    window_.Present();
    if (PlaceLog().isDebugEnabled()) LogPlace();
    // With nothing due the timer stays stopped, and the next Input starts it again.
    if (const auto due = NextFrameDue()) ScheduleFrame(*due);
  }

  void LogPlace() {
    const ui::Screen* top = ui::Screen::Top();
    const std::string place = std::string(ActiveSceneName()) + "/" + (top != nullptr ? top->name() : "");
    // Logs only when the place differs from the one logged last.
    if (std::exchange(place_, place) != place) qCDebug(PlaceLog, "%s", place.c_str());
  }

  void ScheduleFrame(double due) {
    // With the last frame at 10.000 s, a frame due at once and the clock at 10.005 s, the wait is
    // about 11.7 ms. It is rounded up to 12, so that the timer is not set short of the due time.
    const double wait = std::max(due, last_frame_ + kFrameSeconds) - RealTime();
    const int milliseconds = std::max(0, static_cast<int>(std::ceil(wait * 1000)));
    // A timer already running may only be brought forward, so a later request can't delay an
    // earlier one.
    if (!timer_.isActive() || milliseconds < timer_.remainingTime()) timer_.start(milliseconds);
  }

  QElapsedTimer clock_;
  QTimer timer_;
  double last_frame_ = 0;
  bool failed_ = false;
  std::string place_;
  // Declared after the clock, the timer and the failure flag, because the callbacks given to the
  // window and the speaker use them: those are built earlier and destroyed later.
  Window window_;
  Speaker speaker_;
};

}  // namespace

int RunOnDesktop(int argc, char** argv, std::string_view title, std::string_view first_scene) {
  // Comes first, since the program's folder and the window need it, and outlives the Desktop. The
  // application name must be set before the data folder is asked for, as Qt builds that path from
  // it.
  const QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName("oneroom");
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(std::string(title)));
  const std::filesystem::path content = ContentFolder();
  SetAssetFolder(content / "assets");
  SetDataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
  QGuiApplication::setWindowIcon(QIcon(QString::fromStdString(AssetFolder() / "Images/Scene/app-icon.svg")));
  try {
    // Constructing the Desktop makes it the current Host, so it has to exist before the first
    // scene loads.
    Desktop desktop(content / "ui");
    LoadScene(first_scene);
    return QGuiApplication::exec();
  } catch (const ContentError& error) {
    Log(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace oneroom::qt
