/*
 * Builds tweens and passes control calls on to the running engine's TweenSystem. The factories end
 * in Make, which takes a fresh tween from the system and fills in property, target, end and
 * duration; the punch, shake and jump helpers then look the tween up by id and change its shape.
 * No start value is read here, so a tween can still be altered between its creation and its first
 * step. The calls that take a target turn the object into its id and return 0 or false for null.
 */
#include "engine/anim/Tweens.h"

#include <cassert>
#include <cmath>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Random.h"
#include "engine/core/object/Transform.h"

namespace velbrook::engine {
namespace {

// The engine must be running. An assert is the whole check, and it disappears in builds with
// NDEBUG.
TweenSystem& System() {
  TweenSystem* system = TweenSystem::Current();
  assert(system && "tweens need a running engine");
  return *system;
}

// Cross-casts from an interface such as IColorTarget to the Object that implements it. Gives null
// when the implementer is no Object; Make then leaves the target id empty.
template <class T>
Object* AsObject(T& target) {
  return dynamic_cast<Object*>(&target);
}

// Keeps the target twice: the raw pointer for reading and writing, the id for identifying the
// object. The pointer must have the exact type that the property's code in tween_value casts back
// to. In axes, bits 1, 2 and 4 select x, y and z, so 7 means all three.
Tween Make(TweenProperty property, Object* owner, void* target, Vector4 end, float duration,
           uint8_t axes = 7) {
  TweenId id;
  TweenCore& t = System().Create(id);
  t.property = property;
  t.target = target;
  t.targetId = owner ? owner->id() : ObjectId{};
  t.end = end;
  // A negative duration becomes 0, and so does NaN, because the comparison inside std::max fails
  // and keeps the first argument.
  t.duration = std::max(0.0f, duration);
  t.axes = axes;
  return Tween(id);
}

Tween MakeTransform(TweenProperty property, Transform& tr, Vector3 end, float duration,
                    uint8_t axes = 7) {
  return Make(property, &tr, &tr, Vector4(end, 0), duration, axes);
}

// Has neither target pointer nor id, since the value is reached through the two functions.
Tween MakeCustom(std::function<Vector4()> get, std::function<void(const Vector4&)> set, Vector4 end,
                 float duration) {
  Tween tween = Make(TweenProperty::Custom, nullptr, nullptr, end, duration);
  // The tween was created one line above, so the lookup is used without a null test.
  TweenCore& t = *System().Find(tween.id());
  t.get = std::move(get);
  t.set = std::move(set);
  return tween;
}

// Shortens v to length max and leaves shorter vectors alone: (3, 4, 0) with max 2.5 becomes (1.5,
// 2, 0). A zero vector comes back as it is, without a division by its length.
Vector3 ClampMagnitude(Vector3 v, float max) {
  float length = glm::length(v);
  return length > max && length > 0 ? v * (max / length) : v;
}

// Leg ends as fractions of the duration; with `growing` legs, each leg lasts longer than the
// one before, so the motion settles.
void LegEnds(TweenCore& t, int legs, bool growing) {
  t.waypointEnds.resize(legs);
  // Growing legs weigh 1, 2, 3 and so on, which sum to n(n + 1) / 2. Four legs give a total of 10
  // and ends of 0.1, 0.3, 0.6 and 1; equal legs give 0.25, 0.5, 0.75 and 1.
  float total = growing ? static_cast<float>(legs) * static_cast<float>(legs + 1) / 2
                        : static_cast<float>(legs);
  float sum = 0;
  for (int i = 0; i < legs; ++i) {
    sum += growing ? static_cast<float>(i + 1) : 1;
    t.waypointEnds[i] = sum / total;
  }
  // Sets the last end outright, since rounding in the division could leave it beside 1. Needs at
  // least one leg, which LegCount provides.
  t.waypointEnds.back() = 1;
}

// Vibrato is legs per second and the product is cut to a whole number: 10 over 0.35 seconds gives
// 3. At least two legs are needed, one out and one back.
int LegCount(int vibrato, float duration) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Fills the path with swings whose strength drops by an equal step per leg. A punch of length 4
// over 4 legs with elasticity 1 goes to 4, -3, 2 and 0; elasticity 0.5 turns the -3 into -1.5, and
// elasticity 0 makes it 0. Reads the tween's duration for the leg count, so that must be set
// first.
void PunchPath(TweenCore& t, Vector3 punch, int vibrato, float elasticity) {
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  int legs = LegCount(vibrato, t.duration);
  float strength = glm::length(punch);
  float decay = strength / static_cast<float>(legs);
  t.shape = TweenShape::Waypoints;
  // All offsets begin at zero and the loop stops before the last one, which brings the value back
  // to its start.
  t.waypoints.assign(legs, Vector4(0));
  for (int i = 0; i + 1 < legs; ++i) {
    Vector3 to = i == 0    ? punch
                 : (i & 1) ? -ClampMagnitude(punch, strength * elasticity)
                           : ClampMagnitude(punch, strength);
    t.waypoints[i] = Vector4(to, 0);
    strength -= decay;
  }
  LegEnds(t, legs, true);
}

// Builds random offsets that keep to the proportions of the strength vector. With randomness 0 the
// angle flips by exactly 180 degrees and the tilt is 0, so the value shakes along one line. As in
// PunchPath, the last offset stays zero and the duration must already be set.
void ShakePath(TweenCore& t, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  int legs = LegCount(vibrato, t.duration);
  // The strongest axis sets the overall size. With fadeOut, full 2 and 4 legs, the magnitudes run
  // 2, 1.5, 1 and then the final 0.
  float full = std::max({std::fabs(strength.x), std::fabs(strength.y), std::fabs(strength.z)});
  float magnitude = full;
  float decay = full / static_cast<float>(legs);
  float angle = Random::Range(0.0f, 360.0f);
  t.shape = TweenShape::Waypoints;
  t.waypoints.assign(legs, Vector4(0));
  for (int i = 0; i + 1 < legs; ++i) {
    // Each leg heads roughly opposite the last, turned out of the plane by a random angle.
    if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
    float tilt = Random::Range(-randomness, randomness) * math::kDeg2Rad;
    float a = angle * math::kDeg2Rad;
    // A unit vector: the angle turns it within the xy plane and the tilt swings its x part towards
    // z.
    Vector3 direction(std::cos(a) * std::cos(tilt), std::sin(a), -std::cos(a) * std::sin(tilt));
    // Multiplies per axis, so an axis of strength 0 gets no motion.
    Vector3 to = direction * strength;
    // Rescaling restores the full magnitude after the uneven multiplication. A vector close to
    // zero cannot be normalized and is kept as it is.
    if (glm::length(to) > 1e-6f && full > 0) {
      to = glm::normalize(to) * magnitude;
      float share = magnitude / full;
      for (int k = 0; k < 3; ++k) {
        // Rescaling can push a weak axis past its own strength, so each is limited again, in
        // proportion to the fade.
        float limit = std::fabs(strength[k]) * share;
        to[k] = std::clamp(to[k], -limit, limit);
      }
    }
    t.waypoints[i] = Vector4(to, 0);
    if (fadeOut) magnitude -= decay;
  }
  // Fading shakes also slow down through growing legs; steady ones keep legs of equal length.
  LegEnds(t, legs, fadeOut);
}

// The end of zero is a placeholder: once PunchPath switches the shape to waypoints, the end is not
// used.
Tween Punch(TweenProperty property, Transform& tr, Vector3 punch, float duration, int vibrato,
            float elasticity) {
  Tween tween = MakeTransform(property, tr, Vector3(0), duration);
  PunchPath(*System().Find(tween.id()), punch, vibrato, elasticity);
  return tween;
}

Tween Shake(TweenProperty property, Transform& tr, float duration, Vector3 strength, int vibrato,
            float randomness, bool fadeOut) {
  Tween tween = MakeTransform(property, tr, Vector3(0), duration);
  ShakePath(*System().Find(tween.id()), strength, vibrato, randomness, fadeOut);
  return tween;
}

// Keeps the normal end value, so relative and speed settings still apply, and changes just the
// shape. Fewer than one jump counts as one.
Tween Jump(TweenProperty property, Transform& tr, Vector3 end, float jumpPower, int numJumps,
           float duration) {
  Tween tween = MakeTransform(property, tr, end, duration);
  TweenCore& t = *System().Find(tween.id());
  t.shape = TweenShape::Jump;
  t.jumpPower = jumpPower;
  t.numJumps = std::max(1, numJumps);
  return tween;
}

// The channel order must match the conversion back from Vector4 in tween_value, r to x through a
// to w.
Vector4 ColorVector(Color c) {
  return {c.r, c.g, c.b, c.a};
}

// Null maps to the empty id instead of being dereferenced.
ObjectId IdOf(Object* target) {
  return target ? target->id() : ObjectId{};
}

}  // namespace

// The four overloads wrap their functions to speak Vector4: the getter's value is padded with
// zeros, and the setter receives just the components of its own type. They take ownership of both
// functions, so whatever those capture must stay valid as long as the tween can run.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
  return MakeCustom([g = std::move(getter)] { return Vector4(g(), 0, 0, 0); },
                    [s = std::move(setter)](const Vector4& v) { s(v.x); }, Vector4(end, 0, 0, 0),
                    duration);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration) {
  return MakeCustom([g = std::move(getter)] { return Vector4(g(), 0, 0); },
                    [s = std::move(setter)](const Vector4& v) { s(Vector2(v)); },
                    Vector4(end, 0, 0), duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
  return MakeCustom([g = std::move(getter)] { return Vector4(g(), 0); },
                    [s = std::move(setter)](const Vector4& v) { s(Vector3(v)); }, Vector4(end, 0),
                    duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
  return MakeCustom([g = std::move(getter)] { return ColorVector(g()); },
                    [s = std::move(setter)](const Vector4& v) {
                      s({v.x, v.y, v.z, v.w});
                    },
                    ColorVector(end), duration);
}

// Same path as the Transform punch, for a value behind functions. To has to come first, because
// the leg count is taken from the duration it stores.
Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 punch, float duration, int vibrato, float elasticity) {
  Tween tween = To(std::move(getter), std::move(setter), Vector3(0), duration);
  PunchPath(*System().Find(tween.id()), punch, vibrato, elasticity);
  return tween;
}

// The custom-value twin of the Transform shake; the offsets are added to whatever the getter
// returns when the start is captured.
Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  Tween tween = To(std::move(getter), std::move(setter), Vector3(0), duration);
  ShakePath(*System().Find(tween.id()), strength, vibrato, randomness, fadeOut);
  return tween;
}

// The return type is qualified because inside the class the bare name Sequence means this
// function.
engine::Sequence Tweens::Sequence() {
  TweenId id;
  TweenCore& t = System().Create(id);
  t.property = TweenProperty::Sequence;
  // The sequence's own ease bends its whole timeline, so linear lets the children run at their own
  // pace.
  t.ease = Ease::Linear;
  return engine::Sequence(id);
}

// The delay is the duration of a tween without a property: nothing is written while it runs, and
// the callback is its completion. It has no target, so calls by target do not find it unless one
// is set.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  Tween tween = Make(TweenProperty::None, nullptr, nullptr, Vector4(0), delay);
  tween.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
  return tween;
}

// Null is answered before System() is reached, so that case works even without a running engine.
int Tweens::Kill(Object* target, bool complete) {
  return target ? System().KillTarget(target->id(), complete) : 0;
}

int Tweens::Complete(Object* target) {
  return target ? System().CompleteTarget(IdOf(target)) : 0;
}
int Tweens::Pause(Object* target) {
  return target ? System().PauseTarget(IdOf(target)) : 0;
}
int Tweens::Play(Object* target) {
  return target ? System().PlayTarget(IdOf(target)) : 0;
}
int Tweens::Restart(Object* target) {
  return target ? System().RestartTarget(IdOf(target)) : 0;
}
// The && keeps System() from being called for null.
bool Tweens::IsTweening(Object* target) {
  return target && System().IsTweening(IdOf(target));
}
// Unlike the calls by target, this one and the two counts below have no early exit and need the
// engine in any case.
int Tweens::KillAll(bool complete) {
  return System().KillAll(complete);
}
int Tweens::TotalActiveTweens() {
  return System().ActiveCount();
}
int Tweens::TotalPlayingTweens() {
  return System().PlayingCount();
}

Tween DOMove(Transform& t, Vector3 end, float duration) {
  return MakeTransform(TweenProperty::Position, t, end, duration);
}
// The zeros for y and z are not targets: mask 1 leaves those axes at their current values. The
// other single-axis functions work alike, with mask 2 for y and 4 for z.
Tween DOMoveX(Transform& t, float end, float duration) {
  return MakeTransform(TweenProperty::Position, t, {end, 0, 0}, duration, 1);
}
Tween DOMoveY(Transform& t, float end, float duration) {
  return MakeTransform(TweenProperty::Position, t, {0, end, 0}, duration, 2);
}
Tween DOMoveZ(Transform& t, float end, float duration) {
  return MakeTransform(TweenProperty::Position, t, {0, 0, end}, duration, 4);
}
Tween DOLocalMove(Transform& t, Vector3 end, float duration) {
  return MakeTransform(TweenProperty::LocalPosition, t, end, duration);
}
Tween DOLocalMoveX(Transform& t, float end, float duration) {
  return MakeTransform(TweenProperty::LocalPosition, t, {end, 0, 0}, duration, 1);
}
Tween DOLocalMoveY(Transform& t, float end, float duration) {
  return MakeTransform(TweenProperty::LocalPosition, t, {0, end, 0}, duration, 2);
}
Tween DOLocalMoveZ(Transform& t, float end, float duration) {
  return MakeTransform(TweenProperty::LocalPosition, t, {0, 0, end}, duration, 4);
}
Tween DOScale(Transform& t, Vector3 end, float duration) {
  return MakeTransform(TweenProperty::Scale, t, end, duration);
}
// Spreads the single number over all three axes, so a non-uniform scale ends uniform.
Tween DOScale(Transform& t, float end, float duration) {
  return MakeTransform(TweenProperty::Scale, t, Vector3(end), duration);
}
Tween DOScaleX(Transform& t, float end, float duration) {
  return MakeTransform(TweenProperty::Scale, t, {end, 0, 0}, duration, 1);
}
Tween DOScaleY(Transform& t, float end, float duration) {
  return MakeTransform(TweenProperty::Scale, t, {0, end, 0}, duration, 2);
}
Tween DOScaleZ(Transform& t, float end, float duration) {
  return MakeTransform(TweenProperty::Scale, t, {0, 0, end}, duration, 4);
}

// The mode is set after creation but before the start is captured, which is when it decides
// between the short way and the raw difference. An end of 720 from 0 makes two turns in a mode
// other than Fast, and none in Fast.
Tween DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
  Tween tween = MakeTransform(TweenProperty::EulerAngles, t, endEuler, duration);
  System().Find(tween.id())->rotateMode = mode;
  return tween;
}
Tween DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
  Tween tween = MakeTransform(TweenProperty::LocalEulerAngles, t, endEuler, duration);
  System().Find(tween.id())->rotateMode = mode;
  return tween;
}
// Components go in x, y, z, w order, as tween_value unpacks them. The end need not be normalized,
// since that happens on unpacking.
Tween DORotateQuaternion(Transform& t, Quaternion end, float duration) {
  return Make(TweenProperty::Rotation, &t, &t, {end.x, end.y, end.z, end.w}, duration);
}
Tween DOLocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
  return Make(TweenProperty::LocalRotation, &t, &t, {end.x, end.y, end.z, end.w}, duration);
}

// Works on the local position, so the punch is a direction in the parent's space.
Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Punch(TweenProperty::LocalPosition, t, punch, duration, vibrato, elasticity);
}
Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Punch(TweenProperty::Scale, t, punch, duration, vibrato, elasticity);
}
// The offsets are degrees added to the local Euler angles at the start.
Tween DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Punch(TweenProperty::LocalEulerAngles, t, punch, duration, vibrato, elasticity);
}
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Shake(TweenProperty::LocalPosition, t, duration, strength, vibrato, randomness, fadeOut);
}
// One strength for all three axes, unlike the vector overload, which can hold an axis still with
// 0.
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Shake(TweenProperty::LocalPosition, t, duration, Vector3(strength), vibrato, randomness,
               fadeOut);
}
Tween DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Shake(TweenProperty::LocalEulerAngles, t, duration, strength, vibrato, randomness,
               fadeOut);
}
Tween DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut) {
  return Shake(TweenProperty::Scale, t, duration, strength, vibrato, randomness, fadeOut);
}
// The hops rise along world y; DOLocalJump uses the parent's y instead.
Tween DOJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
  return Jump(TweenProperty::Position, t, end, jumpPower, numJumps, duration);
}
Tween DOLocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
  return Jump(TweenProperty::LocalPosition, t, end, jumpPower, numJumps, duration);
}

// Passes the interface pointer itself as the target, since writing casts it back to IColorTarget.
// An Object pointer in its place could hold a different address.
Tween DOColor(IColorTarget& target, Color end, float duration) {
  return Make(TweenProperty::Color, AsObject(target), &target, ColorVector(end), duration);
}
Tween DOFade(IColorTarget& target, float endAlpha, float duration) {
  return Make(TweenProperty::ColorAlpha, AsObject(target), &target, Vector4(endAlpha, 0, 0, 0),
              duration);
}
// An argument whose type implements more than one of these interfaces makes the call to DOFade
// ambiguous, so the caller has to cast to the one meant.
Tween DOFade(IAlphaTarget& target, float endAlpha, float duration) {
  return Make(TweenProperty::Alpha, AsObject(target), &target, Vector4(endAlpha, 0, 0, 0),
              duration);
}
Tween DOFade(IVolumeTarget& target, float endVolume, float duration) {
  return Make(TweenProperty::Volume, AsObject(target), &target, Vector4(endVolume, 0, 0, 0),
              duration);
}

int DOKill(Object& target, bool complete) {
  return Tweens::Kill(&target, complete);
}
int DOComplete(Object& target) {
  return Tweens::Complete(&target);
}

}  // namespace velbrook::engine
