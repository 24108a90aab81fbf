#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>

#include "base/Ref.h"

struct Job;

// A coroutine that takes game time. Start one with Component::Run, or co_await it from another task.
class [[nodiscard]] Task {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
    };

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Job* job = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Task() = default;
  Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Task() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller) {
    handle.promise().job = caller.promise().job;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
  }

private:
  friend class Scheduler;
  explicit Task(Handle coroutine) : handle(coroutine) {}

  Handle handle;
};

// A task outlives the call that starts it, so a parameter that can refer to a temporary is refused outright.
template <class Self, class... Params>
struct std::coroutine_traits<Task, Self, Params...> {
  static_assert(((!std::is_reference_v<Params> || !std::is_const_v<std::remove_reference_t<Params>>) && ...),
                "A task takes its parameters by value: a const reference would dangle after the first wait");
  using promise_type = Task::promise_type;
};

// What a task can co_await. Every wait takes at least until its next chance; none resumes at once.
struct Wait {
  bool await_ready() const { return false; }
  void await_suspend(Task::Handle task);
  void await_resume() const {}

  float seconds = 0;
  int frames = 1;
  bool atEndOfFrame = false;
  std::function<bool()> condition;
};

// Game time, which stands still at time scale 0. A wait of 0 s still takes a frame.
inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait NextFrame(int count = 1) { return {.frames = count}; }
// The end of this frame, or of a later one for a count above 1.
inline Wait EndOfFrame(int count = 1) { return {.frames = count, .atEndOfFrame = true}; }
// Asks once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

// Names a started task. Dropping the handle leaves the task running.
class TaskHandle {
public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Job> started) : job(std::move(started)) {}

  bool running() const;
  // A task that stops itself runs on to its next wait, and ends there.
  void Stop();

private:
  std::weak_ptr<Job> job;
};
