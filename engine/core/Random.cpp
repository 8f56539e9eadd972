#include "engine/core/Random.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/loop/Engine.h"

namespace velbrook::engine {
namespace {

constexpr uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Two outputs of SplitMix64 from consecutive counters are never both zero (its output step is a
// bijection), so a seeded state is never all zeros.
constexpr Random::State Seeded(uint32_t seed) {
  uint64_t x = seed;
  uint64_t a = SplitMix64(x);
  uint64_t b = SplitMix64(x);
  return {{static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
           static_cast<uint32_t>(b >> 32)}};
}

constexpr uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

// 2^24 + 1 evenly spaced steps from 0 to 1: every one is an exact float, 1 included.
constexpr uint32_t kUnitSteps = 1u << 24;

// The generator while no engine runs; each engine has its own.
Random::State detached = Seeded(0);

Random::State& Current() {
  return Engine::Exists() ? Engine::Current().randomState() : detached;
}

}  // namespace

void Random::InitState(uint32_t seed) {
  Current() = Seeded(seed);
}

Random::State Random::GetState() {
  return Current();
}

void Random::SetState(const State& newState) {
  if (newState == State{}) {
    std::fprintf(stderr, "Random::SetState: a state of all zeros is not a generator state.\n");
    std::abort();
  }
  Current() = newState;
}

uint32_t Random::NextBits() {
  auto& s = Current().words;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

// Lemire's multiply-and-reject: unbiased without a division in the common case.
uint32_t Random::Below(uint32_t bound) {
  uint64_t m = uint64_t{NextBits()} * bound;
  auto low = static_cast<uint32_t>(m);
  if (low < bound) {
    uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      m = uint64_t{NextBits()} * bound;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

float Random::value() {
  return static_cast<float>(Below(kUnitSteps + 1)) / kUnitSteps;
}

float Random::Range(float min, float max) {
  float t = value();
  // This form gives min at t = 0 and max at t = 1 exactly and cannot overflow for wide ranges;
  // the clamp removes rounding past either end.
  float r = (1 - t) * min + t * max;
  return std::clamp(r, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  auto span = static_cast<uint32_t>(int64_t{maxExclusive} - min);
  return static_cast<int>(int64_t{min} + Below(span));
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
  float h = Range(hueMin, hueMax), s = Range(saturationMin, saturationMax);
  float v = Range(valueMin, valueMax);
  Color c = Color::HSVToRGB(h, s, v);
  c.a = Range(alphaMin, alphaMax);
  return c;
}

}  // namespace velbrook::engine
