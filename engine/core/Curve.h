#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/reflection/Codec.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

// How the segment that starts at a key runs to the next key.
enum class KeyInterpolation { Smooth, Linear, Constant };
VELBROOK_ENUM(KeyInterpolation, Smooth, Linear, Constant)

// What a curve gives before its first key or after its last one.
enum class CurveWrapMode { Clamp, Loop, PingPong };
VELBROOK_ENUM(CurveWrapMode, Clamp, Loop, PingPong)

// A key of a float curve. Smooth segments are cubic Hermite splines through the key's
// outTangent and the next key's inTangent (slopes in value per second); an infinite tangent
// holds the value like Constant.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  KeyInterpolation interpolation = KeyInterpolation::Smooth;

  static void Describe(TypeDescriber<Keyframe>& d);
};

// A float function of time made of keys. In data either a list of keys or
//   { "keys": [...], "preWrapMode": "Clamp", "postWrapMode": "Loop" }
// where a key is [time, value], [time, value, inTangent, outTangent] or
//   { "time": t, "value": v, "inTangent": a, "outTangent": b, "interpolation": "Linear" }.
// Keys are kept sorted by time.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // An empty curve gives 0.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  // Inserts in time order; a key at the time of an existing one replaces it.
  void AddKey(const Keyframe& key);
  int length() const { return static_cast<int>(keys_.size()); }
  float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
  CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

  friend bool operator==(const AnimationCurve&, const AnimationCurve&);

 private:
  float EvaluateInside(float time) const;
  float Wrap(float time) const;

  std::vector<Keyframe> keys_;
};

bool operator==(const Keyframe& a, const Keyframe& b);

template <>
struct Codec<Keyframe> : NoRemap {
  static void Read(const Json& j, Keyframe& v, LoadContext& ctx);
  static Json Write(const Keyframe& v, SaveContext& ctx);
};

template <>
struct Codec<AnimationCurve> : NoRemap {
  static void Read(const Json& j, AnimationCurve& v, LoadContext& ctx);
  static Json Write(const AnimationCurve& v, SaveContext& ctx);
};

enum class GradientMode { Blend, Fixed };
VELBROOK_ENUM(GradientMode, Blend, Fixed)

struct GradientColorKey {
  // Only red, green and blue are used.
  Color color;
  float time = 0;
  static void Describe(TypeDescriber<GradientColorKey>& d);
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
  static void Describe(TypeDescriber<GradientAlphaKey>& d);
};

// A colour function of 0..1 with separate colour and alpha keys. In data:
//   { "colorKeys": [ { "color": "#FF0000", "time": 0 } ], "alphaKeys": [ { "alpha": 1,
//     "time": 0 } ], "mode": "Blend" }
// Without keys a channel is white or opaque.
struct Gradient {
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;

  Color Evaluate(float time) const;

  static void Describe(TypeDescriber<Gradient>& d);
};

}  // namespace velbrook::engine
