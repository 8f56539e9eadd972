#pragma once

#include <atomic>
#include <cstddef>

namespace velbrook::engine {

// A small number per C++ type, handed out on first use and the same for every engine, so that
// per-engine tables can be plain vectors indexed by type.
class TypeSlot {
 public:
  template <class T>
  static size_t Of() {
    static const size_t slot = next_++;
    return slot;
  }

 private:
  inline static std::atomic<size_t> next_{0};
};

}  // namespace velbrook::engine
