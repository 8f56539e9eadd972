#pragma once

#include <cstdint>

namespace velbrook::engine {

// A digest of every object's place in the hierarchy, active state and local pose, so two runs
// can be compared bit for bit.
class StateHash {
 public:
  static uint64_t Compute();
};

}  // namespace velbrook::engine
