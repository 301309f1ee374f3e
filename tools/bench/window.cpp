/*
 * Plays the game in its window and reports frame times, memory and processor use. MeasureWindow
 * first plays from the main menu into a late run, then hands the same LiveGame to one measuring
 * function for each group asked for. The groups share one process and run in a fixed order:
 * screens comes before the groups that open some of the same screens again, and memory comes last,
 * so its reading takes in whatever ran before. Each of them expects the game scene with no screen
 * open and leaves it that way for the next.
 */
#include <pulse/simple.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <string>

#include "bench/figures.h"
#include "bench/late_run.h"
#include "bench/live_game.h"
#include "bench/measurements.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/scene_names.h"
#include "platform/host.h"
#include "platform/text.h"
#include "platform/ui/screen.h"
#include "playtest/hand.h"

namespace oneroom::bench {
namespace {

using Frames = std::vector<double>;

// The watch after a tap, a right click or a flick. It decides how many frames enter the action and
// scrolling figures, so results taken with another value do not compare.
constexpr double kSettleSeconds = 0.5;
constexpr double kIdleSeconds = 20;
// Keep this even, so that the two halves in MeasureMemory are equally long. The label of the
// growth figure says five and five, and has to change with it.
constexpr int kRuns = 10;
constexpr double kAllocatorSlackMb = 2;

// Each is a row of taps, every one of which opens a screen or turns to a page.
constexpr std::array kScreens{
    "XieZuoButton ChuangZuoToggle ChuBanToggle LiShiToggle NengLiJieSuoButton",
    "HuiHuaButton JieGaoToggle ChuangZuoToggle ChuBanToggle LiShiToggle NengLiJieSuoButton",
    "YinYueButton JieGaoToggle ChuangZuoToggle ChuBanToggle LiShiToggle NengLiJieSuoButton",
    "BianChengButton ChuangZuoToggle LiShiToggle NengLiJieSuoButton",
    "HuoDongButton",
    "XinXiButton",
    "ShiKongTiaoYueButton",
    "JiangLiButton",
    "TongJiButton",
    "ShuoMingButton",
    "SheZhiButton",
    "BingXiang",
    "DianNao WaiMaiButton",
    "DianNao WangKeButton",
    "ChuMen LvYouButton",
};

// Reads word by word up to the label, then the number after it, which the kernel gives in
// kilobytes: 153600 becomes 150. Without the label the stream has run out, the second read fails
// too, and the result is 0.
double ResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmRSS:") continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

// Finds out by opening a playback stream on the default server. No sample is written to it, and it
// is freed at once.
bool HasSoundServer() {
  const pa_sample_spec format{PA_SAMPLE_S16NE, 44100, 1};
  pa_simple* server =
      pa_simple_new(nullptr, "bench", PA_STREAM_PLAYBACK, nullptr, "test", &format, nullptr, nullptr, nullptr);
  if (server != nullptr) pa_simple_free(server);
  return server != nullptr;
}

void Append(Frames& all, const Frames& more) { all.insert(all.end(), more.begin(), more.end()); }

// Returns the frames drawn from the tap on. Callers that only want to get somewhere drop the
// result and use the wait, so that the next tap meets a settled screen.
Frames TapAndWatch(LiveGame& game, std::string_view name) {
  game.Tap(name);
  return game.Watch(kSettleSeconds);
}

// Closes from the top down. A screen that is still on top after its right click would keep the
// loop going forever, so that ends the measurement instead. The old pointer is only compared, and
// its name is read only once Top has returned it again.
void CloseScreens(LiveGame& game) {
  while (const ui::Screen* top = ui::Screen::Top()) {
    game.RightClick();
    game.Watch(kSettleSeconds);
    if (ui::Screen::Top() == top) throw playtest::Failure(top->name() + " does not close");
  }
}

void ReturnToModes(LiveGame& game) {
  TapAndWatch(game, "SheZhiButton");
  game.Tap("BackToModesButton");
  game.WaitForScene(kModesScene);
}

// Needs the modes scene and a saved run on this card. EnterLateRun sees to the save before it
// first comes here.
void ContinueRun(LiveGame& game) {
  game.Tap("PuTong/JiXuButton");
  game.WaitForScene(kGameScene);
}

void EnterLateRun(LiveGame& game) {
  game.WaitForScene(kMainMenuScene);
  // Frame times depend on how many pixels are drawn, so the size is fixed before anything is
  // measured.
  Host::Current().SetResolution({1280, 720}, /*full_screen=*/false);
  TapAndWatch(game, "YinSiJieMian/GuanBiButton");
  game.Tap("StartButton");
  game.WaitForScene(kModesScene);
  game.Tap("PuTong/NewGameButton");
  game.WaitForScene(kCharacterSelectionScene);
  game.Tap("KaiShiYouXiButton");
  game.WaitForScene(kGameScene);
  // The scene on show was built for a new run. Saving, leaving and continuing makes the game load
  // the late records and build its scene from them.
  MakeRunLate();
  if (!GameData::SaveAll()) throw playtest::Failure("the late run could not be saved");
  ReturnToModes(game);
  ContinueRun(game);
}

void ReportFrames(std::string_view what, const Frames& frames) {
  // Out of 1000 frames about ten are slower than this figure, so a single hitch shows in the
  // slowest frame below but not here.
  Report(std::string(what) + ", 99th percentile", Percentile(frames, 99), "ms", 8);
  Detail("the median of " + std::to_string(frames.size()), Percentile(frames, 50), "ms");
  Detail("the slowest", Percentile(frames, 100), "ms");
}

// Two days of them, so dusk, midnight and dawn fall into some. They count from the tap until the panel has faded.
void MeasureActions(LiveGame& game) {
  constexpr std::array kActions{"DianNao WanYouXiButton", "DiTan YunDong2Button",    "Chuang ShuiJiao8Button",
                                "LinYu XiZaoButton",      "MaTong ShangCeSuoButton", "Chuang ShuiJiao8Button",
                                "DianNao WanYouXiButton"};
  Frames frames;
  for (int day = 0; day < 2; ++day) {
    for (const char* action : kActions) {
      // Every action starts from the same needs, whatever the ones before it have used up.
      for (const Need need : kAllNeeds) GameData::Player.SetNeed(need, 70);
      const auto taps = Split(action, ' ');
      // These frames are dropped: opening the screen is no part of the action. Only the first and
      // the last word of an entry are tapped.
      TapAndWatch(game, taps.front());
      game.Tap(taps.back());
      Append(frames, game.WatchUntil([] { return ui::Screen::Top() == nullptr; }));
      Append(frames, game.Watch(kSettleSeconds));
    }
  }
  ReportFrames("a frame during an action", frames);
}

// A screen fades in from nothing, so it is the second frame that first shows it.
void MeasureScreens(LiveGame& game) {
  double slowest = 0;
  for (const char* route : kScreens) {
    const auto taps = Split(route, ' ');
    for (const std::string& tap : taps) {
      Frames frames = TapAndWatch(game, tap);
      // If fewer than two frames were drawn, this fills up with zeros, so the sum below stays
      // within the vector. Frames of 30 and 12 ms count as 42 ms.
      frames.resize(2);
      const double time = frames[0] + frames[1];
      Detail(tap == taps.front() ? tap : "  " + tap, time, "ms");
      slowest = std::max(slowest, time);
    }
    CloseScreens(game);
  }
  Report("the slowest screen to open, each for the first time", slowest, "ms", 50);
}

void MeasureScrolling(LiveGame& game) {
  constexpr double kPixelsPerSecond = 1500;
  // Three careers with eight flicks each, watched for half a second apiece, make 12 seconds of
  // frames.
  constexpr int kFlicks = 8;
  Frames frames;
  for (const char* career : {"XieZuoButton", "HuiHuaButton", "YinYueButton"}) {
    TapAndWatch(game, career);
    TapAndWatch(game, "LiShiToggle");
    for (int flick = 0; flick < kFlicks; ++flick) {
      game.Flick("LiShiContent", kPixelsPerSecond);
      Append(frames, game.Watch(kSettleSeconds));
    }
    CloseScreens(game);
  }
  ReportFrames("a frame while a history scrolls", frames);
}

void MeasureIdling(LiveGame& game) {
  constexpr double kLastMotionSeconds = 3;
  // Lets movement left over from the group before come to rest, so that it is not counted as
  // idling.
  game.Idle(kLastMotionSeconds);
  // This clock counts the processor time of the whole process, not the time that passes. The
  // result is a share of one core: 0.2 seconds of work in 20 seconds are 1 %.
  const std::clock_t start = std::clock();
  const int frames = game.Idle(kIdleSeconds);
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  Report(HasSoundServer() ? "idle, music playing" : "idle, WITHOUT MUSIC: there is no sound server",
         seconds / kIdleSeconds * 100, "%", 1);
  Report("frames drawn while idle", frames, "", 0);
}

// The caches are full by now. Single readings swing with the allocator, so the lowest of each half are compared.
void MeasureMemory(LiveGame& game) {
  Report("memory in the game scene, after all of the above", ResidentMb(), "MB", 150);
  std::vector<double> readings;
  for (int run = 0; run < kRuns; ++run) {
    ReturnToModes(game);
    ContinueRun(game);
    TapAndWatch(game, "XieZuoButton");
    TapAndWatch(game, "LiShiToggle");
    CloseScreens(game);
    // Read at the same point of every round, back in the game scene with the screens closed, so
    // the readings compare.
    readings.push_back(ResidentMb());
    Detail("in run " + std::to_string(run + 1), readings.back(), "MB");
  }
  // Splits ten readings into 0 to 4 and 5 to 9. With lowest values of 148 and 149 MB the growth is
  // 1 MB, however high a single reading in between may be.
  const auto middle = readings.begin() + kRuns / 2;
  Report("growth from the first five runs to the next five",
         *std::min_element(middle, readings.end()) - *std::min_element(readings.begin(), middle), "MB",
         kAllocatorSlackMb);
}

}  // namespace

void MeasureWindow(const Groups& groups) {
  LiveGame::Visit([&](LiveGame& game) {
    EnterLateRun(game);
    Detail("memory on entering the game scene", ResidentMb(), "MB");
    if (groups.contains("screens")) MeasureScreens(game);
    if (groups.contains("actions")) MeasureActions(game);
    if (groups.contains("scroll")) MeasureScrolling(game);
    if (groups.contains("idle")) MeasureIdling(game);
    if (groups.contains("memory")) MeasureMemory(game);
  });
}

}  // namespace oneroom::bench
