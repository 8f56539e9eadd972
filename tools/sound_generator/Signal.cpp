/*
 * Holds the shared arithmetic for making and measuring sound: times become frame counts, semitones
 * become frequency ratios, and envelopes and fades shape the level. The functions keep no state
 * between calls; the mixing and fading ones change the buffer they are given.
 */
#include "tools/sound_generator/Signal.h"

#include <algorithm>
#include <cmath>

namespace velbrook::hoistling::tools {
namespace {

// Sums in double for float input too. An empty buffer leaves both levels at 0.
template <class T>
Levels Measure(const std::vector<T>& samples) {
  Levels levels;
  double sum = 0.0;
  for (T s : samples) {
    const double v = static_cast<double>(s);
    levels.peak = std::max(levels.peak, std::fabs(v));
    sum += v * v;
  }
  if (!samples.empty()) levels.rms = std::sqrt(sum / static_cast<double>(samples.size()));
  return levels;
}

}  // namespace

size_t FrameCount(double seconds) {
  return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

double SemitoneRatio(double semitones) {
  return std::pow(2.0, semitones / 12.0);
}

double Glide(double from, double to, double progress) {
  // Equal steps of progress multiply the frequency by equal ratios, so halfway from 200 to 800 is
  // 400, not 500. Both ends must be above zero.
  return from * std::pow(to / from, std::clamp(progress, 0.0, 1.0));
}

double SmoothStep(double x) {
  const double c = std::clamp(x, 0.0, 1.0);
  return c * c * (3.0 - 2.0 * c);
}

double AttackDecay(double t, double attack, double decay) {
  const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
  // The decay starts when the attack ends. One `decay` later the level is about 0.37.
  const double fall = decay > 0.0 ? std::exp(-std::max(0.0, t - attack) / decay) : 1.0;
  return rise * fall;
}

void ApplyFades(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
  const size_t count = samples.size();
  // A fade longer than the sound is cut to its length. Where the two fades overlap, both gains
  // apply.
  const size_t in = std::min(count, FrameCount(fadeInSeconds));
  const size_t out = std::min(count, FrameCount(fadeOutSeconds));
  for (size_t i = 0; i < in; ++i) {
    samples[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
  }
  for (size_t i = 0; i < out; ++i) {
    // Counting from i + 1 brings the very last sample to gain 0, just as the fade-in starts at 0.
    const double x = static_cast<double>(i + 1) / static_cast<double>(out);
    samples[count - out + i] *= 0.5 + 0.5 * std::cos(kPi * x);
  }
}

void AddAt(Samples& target, const Samples& source, size_t offset, double gain) {
  // Whatever would run past the end of the target is dropped; the target never grows.
  for (size_t i = 0; i < source.size() && offset + i < target.size(); ++i) {
    target[offset + i] += gain * source[i];
  }
}

Levels MeasureLevels(const std::vector<float>& samples) {
  return Measure(samples);
}
Levels MeasureLevels(const Samples& samples) {
  return Measure(samples);
}

double ToDecibels(double linear) {
  // Silence has no logarithm, so it is reported as minus infinity.
  return linear > 0.0 ? 20.0 * std::log10(linear) : -HUGE_VAL;
}

}  // namespace velbrook::hoistling::tools
