#pragma once

#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {

class AnimationCurve;

// The standard ease curves. Each maps 0 to 0 and 1 to 1; Back and Elastic overshoot on the way.
// In data by name ("OutBack"). Custom means an animation curve given with the tween.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Custom,
};

const EnumInfo& DescribeEnum(Ease*);

// Shape parameters of Back (overshoot) and Elastic (amplitude, period in fractions of the
// duration; 0 takes the standard period, 0.3 or 0.45 for in-out).
struct EaseParams {
  static constexpr float kDefaultOvershoot = 1.70158f;
  float overshoot = kDefaultOvershoot;
  float amplitude = 1;
  float period = 0;
};

// The eased fraction for a linear fraction t in [0, 1]. Custom evaluates `curve` across its
// whole time span; without a curve it is linear.
float EvaluateEase(Ease ease, float t, const EaseParams& params = {},
                   const AnimationCurve* curve = nullptr);

}  // namespace velbrook::engine
