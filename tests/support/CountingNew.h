#pragma once

// Include in one source file of a test binary: it replaces the global operator new there, to
// check that a piece of work allocates nothing. Allocation and release stay malloc and free.
#include <cstdlib>
#include <new>

namespace velbrook::test {

// Counts allocations on this thread while armed.
inline thread_local bool gCounting = false;
inline thread_local int gAllocations = 0;

}  // namespace velbrook::test

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (velbrook::test::gCounting) ++velbrook::test::gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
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
// The library's temporary buffers (stable_sort) come through these.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (velbrook::test::gCounting) ++velbrook::test::gAllocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
