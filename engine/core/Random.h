#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Math.h"

namespace velbrook::engine {

// The game's random numbers: one seeded generator (xoshiro128**), the same on every platform and
// library version. It starts from seed 0, so headless runs repeat unless a seed is given.
class Random {
 public:
  struct State {
    std::array<uint32_t, 4> words{};
    bool operator==(const State&) const = default;
  };

  static void InitState(uint32_t seed);
  static State GetState();
  // The state must come from GetState; a state of all zeros would repeat zero forever and aborts.
  static void SetState(const State& state);

  // In [0, 1], both ends included.
  static float value();
  // Between min and max, both included, in either order.
  static float Range(float min, float max);
  // In [min, maxExclusive); min when maxExclusive <= min.
  static int Range(int min, int maxExclusive);
  // A point in the disc of radius 1, edge included.
  static glm::vec2 insideUnitCircle();
  // A colour drawn uniformly in hue, saturation, value and alpha, each between its bounds.
  static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                        float valueMin, float valueMax, float alphaMin, float alphaMax);

 private:
  static uint32_t NextBits();
  // Uniform in [0, bound), bound > 0.
  static uint32_t Below(uint32_t bound);
};

}  // namespace velbrook::engine
