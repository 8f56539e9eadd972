#pragma once

#include <cstdint>

namespace velbrook::engine {

// The game clock. Scaled time stops at time scale 0; unscaled time never does.
struct Clock {
  double time = 0;
  double deltaTime = 0;
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double fixedTime = 0;
  double fixedDeltaTime = 1.0 / 60.0;
  double timeScale = 1;
  // Longest frame the game clock advances by; slow frames are stretched, not skipped.
  double maximumDeltaTime = 1.0 / 3.0;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
};

// Read access to the clock of the running engine, in the units game code uses.
class Time {
 public:
  static float time();
  // Inside a fixed step this is the fixed step.
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float maximumDeltaTime();
  static uint64_t frameCount();
  static double timeAsDouble();
};

}  // namespace velbrook::engine
