#pragma once

#include <cstdint>

namespace velbrook::hoistling::tools {

// SplitMix64: tiny, seedable and identical on every platform, so the same effect
// description always renders the same samples.
class Prng {
 public:
  explicit Prng(uint64_t seed) : state(seed) {}

  uint64_t Next();
  // Uniform in [0, 1).
  double Uniform();
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  double Bipolar() { return Range(-1.0, 1.0); }

 private:
  uint64_t state;
};

// FNV-1a, used to give every effect its own default seed from its name.
uint64_t HashName(const char* text);

}  // namespace velbrook::hoistling::tools
