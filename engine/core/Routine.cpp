/*
 * Nested coroutines pass control directly to each other: awaiting one starts it with the awaiting
 * one as its continuation, and its end resumes that continuation.
 */
#include "engine/core/Routine.h"

namespace velbrook::engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (auto parent = h.promise().continuation) return parent;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

// Idempotent: GCC 12 may destroy a co_await operand twice (see Wait.h).
Routine::~Routine() {
  if (Handle h = std::exchange(handle_, {})) h.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  // The nested routine shares the state of the started one, so stopping that one covers both.
  handle_.promise().state = parent.promise().state;
  handle_.promise().continuation = parent;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace velbrook::engine
