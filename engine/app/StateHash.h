#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velbrook::engine {

// A digest of every object's place in the hierarchy, active state and local pose, so two runs
// can be compared bit for bit.
class StateHash {
 public:
  static uint64_t Compute();
  // Paths of the objects whose local pose holds a NaN or an infinity.
  static std::vector<std::string> NonFinite();
};

}  // namespace velbrook::engine
