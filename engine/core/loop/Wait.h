#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/loop/Routine.h"
#include "engine/core/loop/RoutineScheduler.h"

// The things a routine can wait for. Each resumes in its frame phase, never in the frame phase
// pass it was started from.
namespace velbrook::engine::wait {

namespace detail {
inline void Park(Routine::Handle h, RoutineScheduler::WaitKind kind, double until = 0,
                 RoutineScheduler::Predicate p = nullptr, void* ctx = nullptr) {
  RoutineScheduler::Current().Wait(h, h.promise().state, kind, until, p, ctx);
}
}  // namespace detail

// Resumes after the per-frame updates of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::Park(h, RoutineScheduler::WaitKind::NextFrame); }
  void await_resume() const noexcept {}
};

// Resumes once this many seconds of the scaled game clock have passed.
struct Seconds {
  explicit Seconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::Park(h, RoutineScheduler::WaitKind::Seconds, seconds);
  }
  void await_resume() const noexcept {}
};

// Resumes once this many seconds of unscaled time have passed (keeps running at time scale 0).
struct RealSeconds {
  explicit RealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::Park(h, RoutineScheduler::WaitKind::RealSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

// Resumes right after the next physics step.
struct FixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::Park(h, RoutineScheduler::WaitKind::FixedStep); }
  void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after rendering.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::Park(h, RoutineScheduler::WaitKind::EndOfFrame); }
  void await_resume() const noexcept {}
};

// Resumes at the first frame, from the next one on, where the condition holds.
template <class F>
struct UntilAwaiter {
  F condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::Park(h, RoutineScheduler::WaitKind::Until, 0, &Check, this);
  }
  void await_resume() const noexcept {}
  static bool Check(void* self) { return static_cast<UntilAwaiter*>(self)->condition(); }
};

// The condition may capture only what needs no destruction (references, pointers, numbers):
// GCC 12 destroys a lambda written inside a co_await expression twice, which would release a
// captured owner (a shared pointer, say) twice. Keep owners in named locals of the routine and
// capture a pointer to them.
template <class F>
UntilAwaiter<F> Until(F condition) {
  static_assert(std::is_trivially_destructible_v<F>,
                "capture references or pointers in a wait condition, not owners (see above)");
  return {std::move(condition)};
}

template <class F>
auto While(F condition) {
  return Until([c = std::move(condition)] { return !c(); });
}

}  // namespace velbrook::engine::wait
