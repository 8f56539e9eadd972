/*
 * Adds synthesised sounds into a caller's sample buffer, frame by frame, and supplies two signal
 * sources that leave any mixing to the caller. The Add functions sum onto what the buffer holds,
 * so calls can overlap and none of them clears or rescales it. Each one stops after eight decay
 * times or at the buffer's end, except that a wrapped strike carries on at the front. Noise and
 * wandering values draw from a generator passed by reference, so the order of calls decides which
 * numbers each sound gets.
 */
#include "tools/sound_generator/Voices.h"

#include <algorithm>
#include <cmath>

#include "tools/sound_generator/Filters.h"

namespace velbrook::hoistling::tools {
namespace {

constexpr double kNyquistGuard = 0.45 * kSampleRate;
// e^-8 is far below a 16-bit step, so nothing audible is cut.
constexpr double kRingTimeConstants = 8.0;

}  // namespace

void AddStrike(Samples& out, size_t start, const Strike& strike, std::span<const Partial> partials,
               bool wrap) {
  // Also keeps the modulo below from dividing by zero when wrapping.
  if (out.empty()) return;
  double longest = 0.0;
  for (const Partial& p : partials) longest = std::max(longest, p.decayScale);
  size_t length = FrameCount(strike.attack + strike.decay * longest * kRingTimeConstants);
  // A wrapped ring is cut at one full lap, so no partial adds to the same frame twice. Without
  // wrap, a start past the end gives 0 instead of an unsigned underflow.
  length = std::min(length, wrap ? out.size() : (start < out.size() ? out.size() - start : 0));
  for (const Partial& p : partials) {
    const double hz = strike.frequency * p.ratio;
    if (hz >= kNyquistGuard) continue;
    const double omega = kTwoPi * hz / kSampleRate;
    for (size_t j = 0; j < length; ++j) {
      const double t = static_cast<double>(j) / kSampleRate;
      const double env = AttackDecay(t, strike.attack, strike.decay * p.decayScale);
      const size_t index = wrap ? (start + j) % out.size() : start + j;
      out[index] += strike.amplitude * p.amplitude * env * std::sin(omega * static_cast<double>(j));
    }
  }
}

void AddBubble(Samples& out, size_t start, double frequency, double amplitude, double decay) {
  // Chosen so the pitch is 1.8 times higher after four decay times: with decay 0.05 it reaches
  // that at t = 0.2 s.
  const double rise = std::log(1.8) / (4.0 * decay);
  const size_t length = FrameCount(decay * kRingTimeConstants);
  double phase = 0.0;
  for (size_t j = 0; j < length && start + j < out.size(); ++j) {
    const double t = static_cast<double>(j) / kSampleRate;
    out[start + j] += amplitude * AttackDecay(t, 0.002, decay) * std::sin(phase);
    // Phase is accumulated because the frequency changes at every frame; sin(omega * j), as used
    // for strikes, would be wrong for a moving pitch.
    phase += kTwoPi * std::min(frequency * std::exp(rise * t), kNyquistGuard) / kSampleRate;
  }
}

void AddNoiseTick(Samples& out, size_t start, Prng& random, double cutoffHz, double decay,
                  double amplitude) {
  OnePoleLowpass lowpass;
  const size_t length = FrameCount(decay * kRingTimeConstants);
  for (size_t j = 0; j < length && start + j < out.size(); ++j) {
    const double t = static_cast<double>(j) / kSampleRate;
    out[start + j] +=
        amplitude * AttackDecay(t, 0.0003, decay) * lowpass.Process(random.Bipolar(), cutoffHz);
  }
}

SmoothRandom::SmoothRandom(Prng& random, double rateHz)
    : random(random), step(rateHz / kSampleRate), from(random.Uniform()), to(random.Uniform()) {}

double SmoothRandom::Next() {
  const double value = from + (to - from) * SmoothStep(position);
  position += step;
  if (position >= 1.0) {
    // Keeping the remainder, rather than resetting to 0, stops the target rate from drifting.
    position -= 1.0;
    from = to;
    to = random.Uniform();
  }
  return value;
}

double Harmonics(double phase, double frequency, int count, double rolloff) {
  double sum = 0.0;
  for (int n = 1; n <= count; ++n) {
    // Frequencies grow with n, so once one harmonic is too high all later ones are too.
    if (frequency * n >= kNyquistGuard) break;
    sum += std::sin(n * phase) / std::pow(static_cast<double>(n), rolloff);
  }
  return sum;
}

}  // namespace velbrook::hoistling::tools
