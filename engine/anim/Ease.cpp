/*
 * Maps linear progress t, meant to run from 0 to 1, to eased progress through one switch in
 * EvaluateEase. Power, elastic, bounce and curve shapes go to the helpers above it, while the
 * short formulas stand in their cases. Nothing is shared between calls, and t is not clamped in
 * general, so callers keep it in range. Back and elastic eases can leave 0 to 1 on the way.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/Curve.h"

namespace velbrook::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness, each shifted to its own centre and lifted so that
// neighbours meet. Since n equals d squared, the first reaches 1 at t = 1/d. For t = 0.5 the
// second applies: 0.5 - 1.5/2.75 is about -0.045, giving 0.0156 + 0.75 = 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Penner's elastic with an amplitude below 1 raised to 1, as the formula needs.
float ElasticShift(float amplitude, float period) {
  // The same value asin(1) would give, without passing asin an argument above 1. With amplitude 2
  // and period 0.3 the other branch gives 0.3/12 = 0.025.
  if (amplitude <= 1) return period / 4;
  return period / (2 * kPi) * std::asin(1 / amplitude);
}

float InElastic(float t, float amplitude, float period) {
  // The ends are returned exactly, as the decaying wave is still about a thousandth in size at t =
  // 0. The period must not be 0, which EvaluateEase ensures.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  float a = std::max(1.0f, amplitude);
  float s = ElasticShift(amplitude, period);
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period));
}

float OutElastic(float t, float amplitude, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  float a = std::max(1.0f, amplitude);
  float s = ElasticShift(amplitude, period);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  float a = std::max(1.0f, amplitude);
  float s = ElasticShift(amplitude, period);
  // Now -1 to 1, with the halves joining at 0: there a * wave is -1, so both formulas give 0.5.
  t = t * 2 - 1;
  float wave = std::sin((t - s) * 2 * kPi / period);
  if (t < 0) return -0.5f * a * std::pow(2.0f, 10 * t) * wave;
  return 0.5f * a * std::pow(2.0f, -10 * t) * wave + 1;
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float InPow(float t, int n) {
  return Power(t, n);
}
float OutPow(float t, int n) {
  return 1 - Power(1 - t, n);
}
float InOutPow(float t, int n) {
  // Two mirrored halves meeting at 0.5. For n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

// Stretches t over the curve's own time range: on a curve from 0 to 2, t = 0.25 is evaluated at
// 0.5. A missing or empty curve acts as Linear.
float Custom(float t, const AnimationCurve* curve) {
  if (!curve || curve->length() == 0) return t;
  return curve->Evaluate(curve->startTime() + t * (curve->endTime() - curve->startTime()));
}

}  // namespace

// The pointer only selects the overload and is not read. The numbers are written by hand and must
// match the enum, so a new ease needs an entry here and a case in EvaluateEase.
const EnumInfo& DescribeEnum(Ease*) {
  static const EnumInfo info{
      "Ease", {{"Linear", 0},        {"InSine", 1},     {"OutSine", 2},      {"InOutSine", 3},
               {"InQuad", 4},        {"OutQuad", 5},    {"InOutQuad", 6},    {"InCubic", 7},
               {"OutCubic", 8},      {"InOutCubic", 9}, {"InQuart", 10},     {"OutQuart", 11},
               {"InOutQuart", 12},   {"InQuint", 13},   {"OutQuint", 14},    {"InOutQuint", 15},
               {"InExpo", 16},       {"OutExpo", 17},   {"InOutExpo", 18},   {"InCirc", 19},
               {"OutCirc", 20},      {"InOutCirc", 21}, {"InElastic", 22},   {"OutElastic", 23},
               {"InOutElastic", 24}, {"InBack", 25},    {"OutBack", 26},     {"InOutBack", 27},
               {"InBounce", 28},     {"OutBounce", 29}, {"InOutBounce", 30}, {"Custom", 31}}};
  return info;
}

float EvaluateEase(Ease ease, float t, const EaseParams& p, const AnimationCurve* curve) {
  float c1 = p.overshoot;
  float c2 = c1 * 1.525f;
  // The elastic formulas divide by the period, so zero or less falls back to a default;
  // InOutElastic picks its own, 0.45.
  float period = p.period > 0 ? p.period : 0.3f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InExpo:
      // Pinned at the start because 2^-10 would leave a jump of about 0.001; OutExpo pins its end
      // likewise.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      // Clamped so that t slightly above 1 cannot give sqrt a negative argument.
      return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                      : (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
    case Ease::InElastic:
      return InElastic(t, p.amplitude, period);
    case Ease::OutElastic:
      return OutElastic(t, p.amplitude, period);
    case Ease::InOutElastic:
      return InOutElastic(t, p.amplitude, p.period > 0 ? p.period : 0.45f);
    case Ease::InBack:
      // Dips below 0 before rising: with an overshoot of 1, t = 0.25 gives 0.03125 - 0.0625 =
      // -0.03125.
      return (c1 + 1) * t * t * t - c1 * t * t;
    case Ease::OutBack:
      return 1 + (c1 + 1) * Power(t - 1, 3) + c1 * Power(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5f ? (Power(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (Power(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Custom:
      return Custom(t, curve);
  }
  // Reached only by a value outside the listed cases, which then acts as Linear.
  return t;
}

}  // namespace velbrook::engine
