/*
 * Moves values between a tween and the property it animates, with a Vector4 as the common currency
 * for positions, angles, quaternions, colours and scalars. A tween gets its start, end and change
 * either from Capture, which reads the target, or from ApplyFrom, which swaps the ends and writes
 * at once. WriteAt then turns a linear fraction into a value by shape (waypoints, jump or line)
 * and hands it to Write, the counterpart of Read. State lives in the TweenCore, so WriteAt relies
 * on one of the other two having run on that tween before.
 */
#include "engine/anim/TweenValue.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Curve.h"
#include "engine/core/TweenTargets.h"
#include "engine/core/object/Transform.h"

namespace velbrook::engine::tween_value {
namespace {

Vector4 FromQuat(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
// Normalizes because the four numbers may come from a caller's end value, and the slerp and angle
// code below expects unit quaternions. The constructor takes w first, while the Vector4 keeps it
// last.
Quaternion ToQuat(const Vector4& v) {
  return glm::normalize(Quaternion(v.w, v.x, v.y, v.z));
}
Vector4 FromColor(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}
Color ToColor(const Vector4& v) {
  return {v.x, v.y, v.z, v.w};
}

// The target is a void pointer, so nothing checks the cast: call it for the Transform properties
// alone.
Transform& TransformOf(const TweenCore& t) {
  return *static_cast<Transform*>(t.target);
}

bool IsEuler(const TweenCore& t) {
  return t.property == TweenProperty::EulerAngles || t.property == TweenProperty::LocalEulerAngles;
}

bool IsQuaternion(const TweenCore& t) {
  return t.property == TweenProperty::Rotation || t.property == TweenProperty::LocalRotation;
}

// Properties whose x, y and z are separate axes, which is what per-axis masking and vector length
// need. Custom is absent, so a getter/setter tween ignores the axes mask.
bool IsVector3(const TweenCore& t) {
  switch (t.property) {
    case TweenProperty::Position:
    case TweenProperty::LocalPosition:
    case TweenProperty::Scale:
    case TweenProperty::EulerAngles:
    case TweenProperty::LocalEulerAngles:
      return true;
    default:
      return false;
  }
}

// Keeps the current value on the axes the tween does not write.
Vector3 Masked(const TweenCore& t, Vector3 value, Vector3 current) {
  // Bit i stands for axis i. With axes = 2, value (0, 5, 0) and current (1, 2, 3) the result is
  // (1, 5, 3).
  for (int i = 0; i < 3; ++i) {
    if (!(t.axes & (1u << i))) value[i] = current[i];
  }
  return value;
}

// Position and scale are read back on each write, so an x tween and a y tween of one transform can
// run together without undoing each other. The casts must name the same interface type the pointer
// had when it was stored as void*.
void Write(TweenCore& t, const Vector4& v) {
  Vector3 v3(v);
  switch (t.property) {
    case TweenProperty::Position:
      TransformOf(t).SetPosition(Masked(t, v3, TransformOf(t).position()));
      return;
    case TweenProperty::LocalPosition:
      TransformOf(t).SetLocalPosition(Masked(t, v3, TransformOf(t).localPosition()));
      return;
    case TweenProperty::Scale:
      TransformOf(t).SetLocalScale(Masked(t, v3, TransformOf(t).localScale()));
      return;
    case TweenProperty::EulerAngles:
      TransformOf(t).SetEulerAngles(v3);
      return;
    case TweenProperty::LocalEulerAngles:
      TransformOf(t).SetLocalEulerAngles(v3);
      return;
    case TweenProperty::Rotation:
      TransformOf(t).SetRotation(ToQuat(v));
      return;
    case TweenProperty::LocalRotation:
      TransformOf(t).SetLocalRotation(ToQuat(v));
      return;
    case TweenProperty::Color:
      static_cast<IColorTarget*>(t.target)->SetTweenColor(ToColor(v));
      return;
    case TweenProperty::ColorAlpha: {
      auto* target = static_cast<IColorTarget*>(t.target);
      // Reads the colour afresh and replaces its alpha, so a change to r, g or b made during the
      // fade survives.
      Color c = target->tweenColor();
      c.a = v.x;
      target->SetTweenColor(c);
      return;
    }
    case TweenProperty::Alpha:
      static_cast<IAlphaTarget*>(t.target)->SetTweenAlpha(v.x);
      return;
    case TweenProperty::Volume:
      static_cast<IVolumeTarget*>(t.target)->SetTweenVolume(v.x);
      return;
    case TweenProperty::Custom:
      if (t.set) t.set(v);
      return;
    case TweenProperty::None:
    case TweenProperty::Sequence:
      return;
  }
}

// Exact at both ends, so a tween lands precisely on its end value.
Vector4 Mix(const Vector4& a, const Vector4& b, float e) {
  // At e = 1 this is a * 0 + b, whereas a + (b - a) * e could miss b through rounding.
  return a * (1 - e) + b * e;
}

float Eased(const TweenCore& t, float linear) {
  return EvaluateEase(t.ease, linear, t.easeParams, t.easeCurve.get());
}

// Waypoints are offsets from the start value, and waypointEnds holds the fraction at which each
// leg finishes. With ends 0.1, 0.3, 0.6 and 1, linear 0.2 falls in the second leg, halfway along
// it (s = 0.5). The ease applies to each leg by itself, not to the whole path.
Vector4 AlongWaypoints(const TweenCore& t, float linear) {
  size_t legs = t.waypoints.size();
  if (legs == 0) return t.start;
  size_t k = 0;
  while (k + 1 < legs && linear > t.waypointEnds[k]) ++k;
  float legStart = k == 0 ? 0 : t.waypointEnds[k - 1];
  float legLength = t.waypointEnds[k] - legStart;
  // A leg without length counts as finished, which avoids dividing by zero.
  float s = legLength > 0 ? std::clamp((linear - legStart) / legLength, 0.0f, 1.0f) : 1;
  // The first leg leaves from offset 0, the start value itself.
  Vector4 from = k == 0 ? Vector4(0) : t.waypoints[k - 1];
  return t.start + Mix(from, t.waypoints[k], Eased(t, s));
}

// One hop per jump: up with a decelerating quadratic, down mirrored, at 0 between jumps.
float Hop(float u) {
  float f = u - std::floor(u);
  // For u = 0.25, x is 0.5 and the height 0.75; at u = 0.5 it peaks at 1, and at u = 1 the floor
  // brings it back to 0.
  float x = f < 0.5f ? 2 * f : 2 - 2 * f;
  return 1 - (1 - x) * (1 - x);
}

// The hop is added to y on top of the straight move and follows the eased progress: with 2 jumps,
// e = 0.25 is the top of the first. At linear 0 and 1 no hop is added, so the ends stay exact.
Vector4 Jumping(const TweenCore& t, float linear) {
  float e = Eased(t, linear);
  Vector4 v = Mix(t.start, t.end, e);
  if (linear > 0 && linear < 1) v.y += t.jumpPower * Hop(e * static_cast<float>(t.numJumps));
  return v;
}

// Distance that a speed is measured against: degrees for quaternions, length for vectors and for
// the four colour channels, and the plain difference for scalars, which sit in x. Needs start, end
// and change to be resolved.
float SpeedDistance(const TweenCore& t) {
  if (IsQuaternion(t)) {
    return glm::degrees(glm::angle(glm::inverse(ToQuat(t.start)) * ToQuat(t.end)));
  }
  if (IsVector3(t)) return glm::length(Vector3(t.change));
  if (t.property == TweenProperty::Color) return glm::length(t.change);
  return std::fabs(t.change.x);
}

// Pins the end to the start on axes the tween does not write, so their change is 0 and they add
// nothing to a speed's distance. A tween of x alone to 5 from (1, 2, 3) gets end (5, 2, 3) and
// change (4, 0, 0).
void ResolveChange(TweenCore& t) {
  if (IsVector3(t)) {
    Vector3 end = Masked(t, Vector3(t.end), Vector3(t.start));
    t.end = Vector4(end, t.end.w);
  }
  t.change = t.end - t.start;
  // Fast takes the short way round: from 350 to 10 the raw change of -340 becomes 20. Other modes
  // keep the raw difference and so can make full turns.
  if (IsEuler(t) && t.rotateMode == RotateMode::Fast) {
    for (int i = 0; i < 3; ++i) t.change[i] = math::DeltaAngle(0, t.change[i]);
  }
}

}  // namespace

// Scalars go into x with zeros beside them, which keeps the change of the unused components at 0.
Vector4 Read(const TweenCore& t) {
  switch (t.property) {
    case TweenProperty::Position:
      return Vector4(TransformOf(t).position(), 0);
    case TweenProperty::LocalPosition:
      return Vector4(TransformOf(t).localPosition(), 0);
    case TweenProperty::Scale:
      return Vector4(TransformOf(t).localScale(), 0);
    case TweenProperty::EulerAngles:
      return Vector4(TransformOf(t).eulerAngles(), 0);
    case TweenProperty::LocalEulerAngles:
      return Vector4(TransformOf(t).localEulerAngles(), 0);
    case TweenProperty::Rotation:
      return FromQuat(TransformOf(t).rotation());
    case TweenProperty::LocalRotation:
      return FromQuat(TransformOf(t).localRotation());
    case TweenProperty::Color:
      return FromColor(static_cast<IColorTarget*>(t.target)->tweenColor());
    case TweenProperty::ColorAlpha:
      return Vector4(static_cast<IColorTarget*>(t.target)->tweenColor().a, 0, 0, 0);
    case TweenProperty::Alpha:
      return Vector4(static_cast<IAlphaTarget*>(t.target)->tweenAlpha(), 0, 0, 0);
    case TweenProperty::Volume:
      return Vector4(static_cast<IVolumeTarget*>(t.target)->tweenVolume(), 0, 0, 0);
    case TweenProperty::Custom:
      // Without a getter the tween starts from zero.
      return t.get ? t.get() : Vector4(0);
    case TweenProperty::None:
    case TweenProperty::Sequence:
      return Vector4(0);
  }
  return Vector4(0);
}

// Not repeatable for a relative or speed-based tween: a second call would add the start to the end
// again, or take the computed duration for a speed.
void Capture(TweenCore& t) {
  t.captured = true;
  if (t.property == TweenProperty::None) return;
  t.start = Read(t);
  // A waypoint path needs just the start, so relative and speed settings have no effect on it.
  if (t.shape == TweenShape::Waypoints) return;
  if (t.relative) {
    // A relative rotation is multiplied on the right, so it turns about the axes of the start
    // orientation.
    t.end = IsQuaternion(t) ? FromQuat(ToQuat(t.start) * ToQuat(t.end)) : t.start + t.end;
  }
  ResolveChange(t);
  if (!t.speedBased) return;
  // Until now the duration field held units per second: a distance of 10 at speed 5 gives 2
  // seconds. A speed of zero or less gives duration 0.
  float speed = t.duration;
  t.duration = speed > 0 ? SpeedDistance(t) / speed : 0;
}

// At entry the end field holds the value to come from. Tweens without a value and waypoint paths
// have no end to swap and are left alone.
void ApplyFrom(TweenCore& t, bool relative) {
  if (t.property == TweenProperty::None || t.shape == TweenShape::Waypoints) return;
  Vector4 current = Read(t);
  Vector4 from = t.end;
  if (relative && !IsQuaternion(t)) from = current + t.end;
  t.start = from;
  t.end = current;
  if (IsVector3(t)) {
    // Axes the tween does not write start where they are.
    Vector3 start = Masked(t, Vector3(t.start), Vector3(current));
    t.start = Vector4(start, t.start.w);
  }
  // The offset is already worked in; left set, the flag would make a later Capture add the start
  // once more.
  t.relative = false;
  ResolveChange(t);
  t.captured = true;
  Write(t, t.start);
}

// Expects linear in 0..1. The loop count matters for incremental straight lines alone; paths,
// jumps and quaternions ignore it.
void WriteAt(TweenCore& t, float linear, int loop) {
  if (t.property == TweenProperty::None) return;
  switch (t.shape) {
    case TweenShape::Waypoints:
      Write(t, AlongWaypoints(t, linear));
      return;
    case TweenShape::Jump:
      Write(t, Jumping(t, linear));
      return;
    case TweenShape::Line:
      break;
  }
  float e = Eased(t, linear);
  if (IsQuaternion(t)) {
    Write(t, FromQuat(glm::slerp(ToQuat(t.start), ToQuat(t.end), e)));
    return;
  }
  // Each completed loop shifts the value by one whole change: from 0 to 10, linear 0.5 after 2
  // loops writes 5 + 20 = 25.
  float steps = t.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
  // Euler ends may lie a turn away from start + change; those go by the change.
  Vector4 v = IsEuler(t) ? t.start + t.change * e : Mix(t.start, t.end, e);
  Write(t, v + t.change * steps);
}

}  // namespace velbrook::engine::tween_value
