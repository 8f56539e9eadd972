/*
 * Draws repeatable pseudo-random numbers by advancing and scrambling a 64-bit state, and turns
 * names into hashes.
 */
#include "tools/sound_generator/Prng.h"

namespace velbrook::hoistling::tools {

uint64_t Prng::Next() {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Prng::Uniform() {
  // Keeping 53 bits fits a double exactly, so the largest result is 1 - 2^-53 and rounding cannot
  // reach 1.
  return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

uint64_t HashName(const char* text) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (const char* c = text; *c != '\0'; ++c) {
    // The cast stops bytes above 127 from sign-extending where char is signed, which would change
    // the hash.
    hash ^= static_cast<unsigned char>(*c);
    hash *= 0x100000001B3ull;
  }
  return hash;
}

}  // namespace velbrook::hoistling::tools
