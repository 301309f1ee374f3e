#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <utility>

namespace oneroom {

struct RoutineRun;

// A timed routine: a coroutine that may `co_await Seconds{0.02f}`, `co_await NextFrame{}` or another Routine.
// It does nothing until it is started or awaited. Its arguments outlive the call, so take them by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ResumeCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle_.promise().run = caller.promise().run;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {}

 private:
  friend class RoutineOwner;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Waits for the first later frame at which that much real time has passed.
struct Seconds {
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const {}
};

struct NextFrame : Seconds {};

// Routines run their first step at once, resume in the order they were started, and die with their owner.
class RoutineOwner {
 public:
  RoutineOwner() = default;
  RoutineOwner(const RoutineOwner&) = delete;
  RoutineOwner& operator=(const RoutineOwner&) = delete;
  ~RoutineOwner() { StopRoutines(); }

  void StartRoutine(Routine routine);
  void After(float seconds, std::function<void()> action);
  void StopRoutines();
};

// For the frame loop.
void ResumeDueRoutines();
std::optional<double> NextRoutineDue();

}  // namespace oneroom
