/*
 * Kills a forked copy of the game while it saves over and over, then loads what is left. Each save
 * carries its number as the cash, and the child announces each one through a pipe before it
 * starts. The parent counts these bytes, so it knows which save was under way, and the file must
 * hold that one or the one before. Rounds alternate between death at a byte of the file and death
 * at a moment in time.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <thread>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "faults/checks.h"

namespace oneroom::faults {
namespace {

using Clock = std::chrono::steady_clock;

// Saves are told apart by their cash.
bool SaveNumber(int number) {
  GameData::ChangJing.money = static_cast<float>(number);
  return GameData::SaveAll();
}

// Writes a byte to the pipe before each save. With a byte limit, it dies in the middle of writing the file.
[[noreturn]] void SaveUntilKilled(int pipe, std::optional<rlim_t> byte_limit) {
  if (byte_limit) {
    // Going over the limit raises SIGXFSZ. Turning it into SIGKILL makes both kinds of death look
    // the same to the parent.
    std::signal(SIGXFSZ, [](int /*signal*/) { std::raise(SIGKILL); });
    const rlimit limit{*byte_limit, *byte_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  for (int number = 1; write(pipe, "s", 1) == 1 && SaveNumber(number);) ++number;
  // Leaves without running the exit handlers and destructors of static objects that were copied
  // from the parent.
  _exit(EXIT_FAILURE);
}

// Returns the number of the save that the process was making when it died.
int KillWhileSaving(std::optional<rlim_t> byte_limit, Clock::duration delay) {
  std::array<int, 2> ends{};
  Require(pipe(ends.data()) == 0, "no pipe");
  const auto [from_child, to_parent] = ends;
  const pid_t child = fork();
  Require(child >= 0, "no process");
  if (child == 0) {
    close(from_child);
    SaveUntilKilled(to_parent, byte_limit);
  }
  // While the parent held this end open, its read would never see the end of the pipe, even with
  // the child dead.
  close(to_parent);

  int begun = 0;
  for (char byte = 0; read(from_child, &byte, 1) == 1;) {
    // Only the first byte starts the timer, and with a byte limit none does. Later bytes are just
    // counted, until the child's death closes the pipe.
    if (++begun > 1 || byte_limit) continue;
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
  }
  close(from_child);
  int status = 0;
  waitpid(child, &status, 0);
  Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "a save failed by itself");
  return begun;
}

}  // namespace

void CheckKills(Trial& trial, int kills) {
  constexpr int kMoments = 1000;
  trial.game().ContinueRun(trial.PlaceLateSave());
  const std::filesystem::path file = GameData::SavePath(GameData::ThisGameMode);
  for (int round = 0; round < kills; ++round) {
    const Clock::time_point start = Clock::now();
    // Save 0 is the old state. If the child dies during save 1, the file must hold 0 or 1.
    Require(SaveNumber(0), "what a killed process left behind is in the way of the next save");
    // If a save takes 5 ms, the kill comes up to 10 ms after the first byte, so it can hit the
    // first save, the second or the gap between them.
    const Clock::duration two_saves = 2 * (Clock::now() - start);

    const bool by_size = round % 2 == 0;
    const auto byte = static_cast<rlim_t>(trial.Draw(static_cast<int>(Contents(file).size())));
    const int begun =
        KillWhileSaving(by_size ? std::optional(byte) : std::nullopt, two_saves * trial.Draw(kMoments) / kMoments);

    const std::string left = Contents(file);
    Require(GameData::LoadAll(), "the save does not load after a kill");
    const int number = static_cast<int>(GameData::ChangJing.Money());
    Require(number == begun - 1 || number == begun, "the save is neither the old nor the new one");
    // Saving what was loaded must give the same bytes again, or something was lost on the way.
    Require(SaveNumber(number) && Contents(file) == left, "the save is not whole");
    ++trial.figures[by_size ? "at a random byte of the file" : "at a random moment of a save"];
  }
}

}  // namespace oneroom::faults
