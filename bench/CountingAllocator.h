#pragma once

// Replaces malloc and the global operator new of the one benchmark binary whose source includes
// this header, so that a benchmark can report the allocations its loop makes: C++ objects and
// what C libraries (Box2D, SDL) take from the heap alike. The heap itself stays glibc's.
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

inline std::atomic<long> gAllocations{0};
// When set, called on every allocation (from any thread), for finding where they come from.
inline void (*gOnAllocation)(std::size_t) = nullptr;

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace counting_allocator {
inline void Count(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (auto hook = gOnAllocation) hook(n);
}
}  // namespace counting_allocator

extern "C" {
void* malloc(std::size_t n) noexcept {
  counting_allocator::Count(n);
  return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) noexcept {
  counting_allocator::Count(count * n);
  return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) noexcept {
  counting_allocator::Count(n);
  return __libc_realloc(p, n);
}
void free(void* p) noexcept {
  __libc_free(p);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) noexcept {
  counting_allocator::Count(n);
  return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) noexcept {
  counting_allocator::Count(n);
  *out = __libc_memalign(alignment, n);
  return *out ? 0 : ENOMEM;
}
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
