#pragma once

#include <cstddef>
#include <span>

#include "tools/sound_generator/Prng.h"
#include "tools/sound_generator/Signal.h"

namespace velbrook::hoistling::tools {

// One partial of a struck body: frequency ratio, relative level, and how long it rings
// compared to the strike's decay.
struct Partial {
  double ratio;
  double amplitude;
  double decayScale;
};

inline constexpr Partial kWoodPartials[] = {
    {1.0, 1.0, 1.0}, {2.32, 0.4, 0.55}, {4.25, 0.18, 0.35}, {6.63, 0.07, 0.25}};
inline constexpr Partial kMetalPartials[] = {{1.0, 1.0, 1.0},    {1.003, 0.5, 1.0},
                                             {2.756, 0.5, 0.7},  {2.764, 0.25, 0.7},
                                             {5.404, 0.25, 0.5}, {8.933, 0.1, 0.35}};
inline constexpr Partial kBellPartials[] = {
    {1.0, 1.0, 1.0}, {2.0, 0.28, 0.6}, {3.0, 0.1, 0.45}, {4.16, 0.05, 0.3}};
inline constexpr Partial kMalletPartials[] = {{1.0, 1.0, 1.0}, {2.0, 0.2, 0.6}, {3.0, 0.06, 0.4}};
inline constexpr Partial kBassPartials[] = {{1.0, 1.0, 1.0}, {2.0, 0.3, 0.5}, {3.0, 0.08, 0.3}};

struct Strike {
  double frequency;
  double amplitude;
  double decay;
  double attack = 0.0015;
};

// Adds a struck, ringing body at frame `start`. With `wrap`, what rings past the end continues
// at the start, which keeps looped music seamless.
void AddStrike(Samples& out, size_t start, const Strike& strike, std::span<const Partial> partials,
               bool wrap = false);

// Adds one small bubble: a sine whose pitch rises as it dies away.
void AddBubble(Samples& out, size_t start, double frequency, double amplitude, double decay);

// Adds a short burst of low-passed noise, the "tick" at the start of a knock or crack.
void AddNoiseTick(Samples& out, size_t start, Prng& random, double cutoffHz, double decay,
                  double amplitude);

// Slowly wandering value in [0, 1] with a new random target `rateHz` times per second.
class SmoothRandom {
 public:
  SmoothRandom(Prng& random, double rateHz);
  double Next();

 private:
  Prng& random;
  double step;
  double position = 0.0;
  double from;
  double to;
};

// Sum of the first `count` harmonics with level 1/n^rolloff, skipping those above Nyquist.
double Harmonics(double phase, double frequency, int count, double rolloff);

}  // namespace velbrook::hoistling::tools
