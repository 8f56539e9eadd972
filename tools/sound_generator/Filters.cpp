/*
 * Filters a signal one sample per call and keeps its memory in the object between calls, so each
 * signal needs its own filter object and must be fed in order.
 */
#include "tools/sound_generator/Filters.h"

#include <algorithm>
#include <cmath>

#include "tools/sound_generator/Signal.h"

namespace velbrook::hoistling::tools {
namespace {

// Keeps the filter stable and the tangent finite whatever a sweep asks for.
double ClampCutoff(double cutoffHz) {
  // At half the sample rate the tangent in Process would run to infinity; at 0.45 it is about 6.3.
  return std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
}

}  // namespace

StateVariableFilter::Output StateVariableFilter::Process(double input, double cutoffHz, double q) {
  const double g = std::tan(kPi * ClampCutoff(cutoffHz) / kSampleRate);
  const double k = 1.0 / std::max(q, 0.05);
  // These gains solve the feedback loop algebraically, so no one-sample delay is needed inside it.
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - state2;
  const double v1 = a1 * state1 + a2 * v3;
  const double v2 = state2 + a2 * state1 + a3 * v3;
  state1 = 2.0 * v1 - state1;
  state2 = 2.0 * v2 - state2;
  return {v2, v1, input - k * v1 - v2};
}

double OnePoleLowpass::Process(double input, double cutoffHz) {
  const double a = 1.0 - std::exp(-kTwoPi * ClampCutoff(cutoffHz) / kSampleRate);
  state += a * (input - state);
  return state;
}

}  // namespace velbrook::hoistling::tools
