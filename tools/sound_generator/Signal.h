#pragma once

#include <cstddef>
#include <vector>

namespace velbrook::hoistling::tools {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// Every effect is normalised to this peak (-3 dBFS) times its own volume.
constexpr double kPeakTarget = 0.70794578438413791;

using Samples = std::vector<double>;

size_t FrameCount(double seconds);
double SemitoneRatio(double semitones);
// Exponential glide from `from` to `to`, `progress` in 0..1.
double Glide(double from, double to, double progress);
// Smooth 0..1 ramp for 0..1 input; clamps outside.
double SmoothStep(double x);
// Linear attack to 1, then exponential decay with time constant `decay` (0 = sustained).
double AttackDecay(double t, double attack, double decay);

// Raised-cosine fades at both ends, so no effect starts or stops with a click.
void ApplyFades(Samples& samples, double fadeInSeconds, double fadeOutSeconds);
void AddAt(Samples& target, const Samples& source, size_t offset, double gain);

struct Levels {
  double peak = 0.0;
  double rms = 0.0;
};
Levels MeasureLevels(const std::vector<float>& samples);
Levels MeasureLevels(const Samples& samples);
double ToDecibels(double linear);

}  // namespace velbrook::hoistling::tools
