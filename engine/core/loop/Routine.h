#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace velbrook::engine {

class Behaviour;
struct RoutineState;

// Identifies a started routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// A sequence that runs across frames (a C++20 coroutine). Start it with
// Behaviour::StartRoutine; inside, co_await the waits of wait:: or another Routine (nested: the
// outer one resumes when the inner one ends). A routine runs synchronously up to its first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    // Frames come from a pool, so a routine started again and again (a delayed cue, a blink)
    // does not go to the heap each time.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine from another one runs it nested.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

}  // namespace velbrook::engine
