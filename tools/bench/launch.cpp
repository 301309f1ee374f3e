/*
 * Launches the program as a process of its own and times it from the start to a drawn frame. The
 * log is the only sign of progress, so it is read as it arrives and searched for one text and then
 * the next.
 */
#include <QElapsedTimer>
#include <QProcess>
#include <vector>

#include "bench/figures.h"
#include "bench/measurements.h"
#include "playtest/hand.h"

namespace oneroom::bench {
namespace {

constexpr int kLaunches = 5;

// Qt logs every frame that it has drawn. This waits for the first one after that text in the log.
double TimeToFrame(const std::filesystem::path& program, const char* after) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
  environment.insert("QT_FORCE_STDERR_LOGGING", "1");
  QProcess game;
  game.setProcessEnvironment(environment);
  // Qt logs to the error channel, and readAll reads standard output, so the two are merged.
  game.setProcessChannelMode(QProcess::MergedChannels);

  QElapsedTimer clock;
  clock.start();
  game.start(QString::fromStdString(program), {});
  QByteArray log;
  for (const char* awaited : {after, "Frame rendered"}) {
    while (log.isEmpty() || !log.contains(awaited)) {
      if (!game.waitForReadyRead()) throw playtest::Failure(program.string() + " drew no frame");
      // Added to what came before, so that a text split between two reads is still found.
      log += game.readAll();
    }
    // Frames logged before the awaited text must not count.
    log.remove(0, log.indexOf(awaited));
  }
  // Read before the kill, so that the shutdown is not timed.
  const auto time = static_cast<double>(clock.elapsed());
  game.kill();
  game.waitForFinished();
  return time;
}

}  // namespace

void MeasureLaunch(const std::filesystem::path& program) {
  std::vector<double> times(kLaunches);
  for (double& time : times) time = TimeToFrame(program, "");
  Report("first frame after launch", Percentile(times, 50), "ms", 400);
  // Percentile sorted a copy, so the front is still the first launch.
  Detail("the very first launch, with no layouts cached", times.front(), "ms");
  Detail("signed in, tables read and the loading screen drawn", TimeToFrame(program, "ReadSettings"), "ms");
}

}  // namespace oneroom::bench
