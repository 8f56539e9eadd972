/*
 * Evaluates keyed float curves and colour gradients, and converts keys and curves to and from
 * JSON. A curve's keys pass through SetKeys or AddKey, which keep them sorted by time; the binary
 * searches in AddKey and EvaluateInside rely on that order. Evaluate first folds a time outside
 * the keys back into their range with Wrap, then EvaluateInside finds the segment and interpolates
 * it. Gradients keep their keys in whatever order they were given, so Sample scans the whole list
 * instead.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {
namespace {

// An infinite tangent on either side of the segment, of either sign, means a step. It has to be
// caught before Hermite, where infinity would spread into the result as infinity or NaN.
bool Holds(const Keyframe& from, const Keyframe& to) {
  return from.interpolation == KeyInterpolation::Constant || std::isinf(from.outTangent) ||
         std::isinf(to.inTangent);
}

// The tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. The keys
// must differ in time, or s divides by zero. With flat tangents, keys (0, 0) and (2, 4) at time 1
// give s = 0.5, h00 = h01 = 0.5 and the value 2.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  float dt = b.time - a.time;
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Stable, so keys that share a time keep their given order. That order matters: the last of them
// starts the segment that follows, which makes a jump at that time.
void SortKeys(std::vector<Keyframe>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace

// These names are also the JSON keys that Codec<Keyframe> looks up and writes, so renaming one
// changes the data format.
void Keyframe::Describe(TypeDescriber<Keyframe>& d) {
  d.Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent)
      .Field("interpolation", &Keyframe::interpolation);
}

bool operator==(const Keyframe& a, const Keyframe& b) {
  return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent &&
         a.outTangent == b.outTangent && a.interpolation == b.interpolation;
}

bool operator==(const AnimationCurve& a, const AnimationCurve& b) {
  return a.keys_ == b.keys_ && a.preWrapMode == b.preWrapMode && a.postWrapMode == b.postWrapMode;
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value, 0, 0, KeyInterpolation::Linear},
                         {timeEnd, value, 0, 0, KeyInterpolation::Linear}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Coinciding times get slope 0 instead of a division by zero. From (0, 1) to (2, 5) the slope is
  // 2.
  float slope = timeEnd == timeStart ? 0 : (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({{timeStart, valueStart, slope, slope, KeyInterpolation::Linear},
                         {timeEnd, valueEnd, slope, slope, KeyInterpolation::Linear}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0, 0, KeyInterpolation::Smooth},
                         {timeEnd, valueEnd, 0, 0, KeyInterpolation::Smooth}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  SortKeys(keys_);
}

void AnimationCurve::AddKey(const Keyframe& key) {
  // Finds the first key at or after the new time, which is both the candidate for replacement and
  // the place to insert. If several keys share that time, only the first is replaced.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
    return;
  }
  keys_.insert(it, key);
}

float AnimationCurve::Wrap(float time) const {
  float start = startTime(), end = endTime();
  float span = end - start;
  bool before = time < start;
  CurveWrapMode mode = before ? preWrapMode : postWrapMode;
  // Without a positive span there is nothing to repeat, and Repeat would divide by zero, so Loop
  // and PingPong act like Clamp here.
  if (span <= 0 || mode == CurveWrapMode::Clamp) return std::clamp(time, start, end);
  float offset = time - start;
  if (mode == CurveWrapMode::Loop) return start + math::Repeat(offset, span);
  // One period runs forward and then back. For keys from 1 to 3 and time 3.5 the offset is 2.5:
  // PingPong mirrors it to 4 - 2.5 = 1.5 and returns 2.5, while Loop returns 1.5.
  float doubled = math::Repeat(offset, span * 2);
  return start + (doubled > span ? span * 2 - doubled : doubled);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  // The end time itself is not wrapped, so a looping curve still gives its last key's value
  // exactly there.
  if (time < startTime() || time > endTime()) time = Wrap(time);
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  // The first key after `time`; its predecessor starts the segment.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  // A held value lasts up to but not including the next key: with a Constant key of 1 at time 0
  // and a key of 5 at time 2, time 1.9 gives 1 and time 2 gives 5.
  if (b.time <= a.time || Holds(a, b)) return a.value;
  if (a.interpolation == KeyInterpolation::Linear) {
    return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
  }
  return Hermite(a, b, time);
}

void Codec<Keyframe>::Read(const Json& j, Keyframe& v, LoadContext& ctx) {
  if (j.is_object()) {
    const TypeInfo& info = TypeOf<Keyframe>();
    for (auto it = j.begin(); it != j.end(); ++it) {
      FieldScope scope(ctx, "." + it.key());
      const FieldInfo* field = info.FindField(it.key());
      if (!field) {
        // An unknown name is reported and skipped, and the remaining fields are still read. Fields
        // absent from the object keep the values v came with.
        ctx.Error(fmt::format("a key has no field \"{}\"", it.key()));
        continue;
      }
      field->read(&v, it.value(), ctx);
    }
    return;
  }
  if (!j.is_array() || (j.size() != 2 && j.size() != 4)) {
    return codec_detail::TypeError(ctx, "a key [time, value] or [time, value, in, out]", j);
  }
  // The zeros serve as flat tangents for a key of two numbers. The list form has no place for the
  // interpolation, so v keeps its own.
  float f[4] = {0, 0, 0, 0};
  if (!codec_detail::ReadFloats(j, f, 4, ctx)) return;
  v.time = f[0];
  v.value = f[1];
  v.inTangent = f[2];
  v.outTangent = f[3];
}

Json Codec<Keyframe>::Write(const Keyframe& v, SaveContext& ctx) {
  Json o = Json::object();
  for (const FieldInfo& f : TypeOf<Keyframe>().fields) o[f.name] = f.write(&v, ctx);
  return o;
}

void Codec<AnimationCurve>::Read(const Json& j, AnimationCurve& v, LoadContext& ctx) {
  // Keys are gathered here and handed over through SetKeys, so data in any order ends up sorted.
  // An object without "keys" empties the curve, whereas a wrap mode that is not given stays as it
  // was in v.
  std::vector<Keyframe> keys;
  if (j.is_array()) {
    Codec<std::vector<Keyframe>>::Read(j, keys, ctx);
    v.SetKeys(std::move(keys));
    return;
  }
  if (!j.is_object()) return codec_detail::TypeError(ctx, "a curve (a list of keys)", j);
  for (auto it = j.begin(); it != j.end(); ++it) {
    FieldScope scope(ctx, "." + it.key());
    if (it.key() == "keys") {
      Codec<std::vector<Keyframe>>::Read(it.value(), keys, ctx);
    } else if (it.key() == "preWrapMode") {
      Codec<CurveWrapMode>::Read(it.value(), v.preWrapMode, ctx);
    } else if (it.key() == "postWrapMode") {
      Codec<CurveWrapMode>::Read(it.value(), v.postWrapMode, ctx);
    } else {
      ctx.Error(fmt::format("a curve has no field \"{}\"", it.key()));
    }
  }
  v.SetKeys(std::move(keys));
}

Json Codec<AnimationCurve>::Write(const AnimationCurve& v, SaveContext& ctx) {
  Json o = Json::object();
  o["keys"] = Codec<std::vector<Keyframe>>::Write(v.keys(), ctx);
  o["preWrapMode"] = Codec<CurveWrapMode>::Write(v.preWrapMode, ctx);
  o["postWrapMode"] = Codec<CurveWrapMode>::Write(v.postWrapMode, ctx);
  return o;
}

void GradientColorKey::Describe(TypeDescriber<GradientColorKey>& d) {
  d.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Describe(TypeDescriber<GradientAlphaKey>& d) {
  d.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}

void Gradient::Describe(TypeDescriber<Gradient>& d) {
  d.Field("colorKeys", &Gradient::colorKeys)
      .Field("alphaKeys", &Gradient::alphaKeys)
      .Field("mode", &Gradient::mode);
}

namespace {

// Keys need not be sorted. Blend: between the nearest keys at or before and after `time`.
// Fixed: the first key at or after `time` holds for the whole stretch up to it.
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get,
            decltype(get(keys.front())) none) {
  if (keys.empty()) return none;
  const Key* before = nullptr;
  const Key* after = nullptr;
  const Key* last = nullptr;
  for (const Key& k : keys) {
    // Among keys at the same time, `before` takes the last in the list and `after` the first. Two
    // keys at 0.5 therefore make a hard edge: blending from below heads for the first, and from
    // 0.5 on the second counts.
    if (k.time <= time && (!before || k.time >= before->time)) before = &k;
    if (k.time >= time && (!after || k.time < after->time)) after = &k;
    if (!last || k.time >= last->time) last = &k;
  }
  // Past the final key no `after` exists, and the latest key holds.
  if (mode == GradientMode::Fixed) return get(after ? *after : *last);
  if (!before) return get(*after);
  if (!after || after->time == before->time) return get(*before);
  // The times differ here, so the division is sound: keys at 0.2 and 0.6 sampled at 0.3 give t =
  // 0.25.
  float t = (time - before->time) / (after->time - before->time);
  return get(*before) + (get(*after) - get(*before)) * t;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  // Vector3 supplies the subtraction, scaling and addition that Sample needs to blend.
  auto rgb = [](const GradientColorKey& k) { return Vector3(k.color.r, k.color.g, k.color.b); };
  auto alpha = [](const GradientAlphaKey& k) { return k.alpha; };
  Vector3 c = Sample(colorKeys, time, mode, rgb, Vector3(1, 1, 1));
  float a = Sample(alphaKeys, time, mode, alpha, 1.0f);
  return {c.x, c.y, c.z, a};
}

}  // namespace velbrook::engine
