#include "engine/core/loop/Routine.h"

#include <array>
#include <new>

namespace velbrook::engine {

namespace {

// Frames are pooled by size in steps of kStep bytes; larger ones go to the heap. Under the
// address sanitizer every frame does, so a use after the end is still caught.
constexpr std::size_t kStep = 64;
constexpr std::size_t kPooledSizes = 32;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

struct FreeFrame {
  FreeFrame* next;
};

// Per thread, so no lock: a frame freed on another thread than its own simply joins that
// thread's pool.
thread_local std::array<FreeFrame*, kPooledSizes> tFreeFrames{};

std::size_t SizeClass(std::size_t size) {
  return (size + kStep - 1) / kStep - 1;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  std::size_t c = SizeClass(size);
  if (!kPooling || c >= kPooledSizes) return ::operator new(size);
  if (FreeFrame* frame = tFreeFrames[c]) {
    tFreeFrames[c] = frame->next;
    return frame;
  }
  return ::operator new((c + 1) * kStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  std::size_t c = SizeClass(size);
  if (!kPooling || c >= kPooledSizes) {
    ::operator delete(frame);
    return;
  }
  tFreeFrames[c] = new (frame) FreeFrame{tFreeFrames[c]};
}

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
  handle_.promise().state = parent.promise().state;
  handle_.promise().continuation = parent;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace velbrook::engine
