#pragma once

#include <functional>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/TweenTargets.h"

namespace velbrook::engine {

class Object;
class Transform;

// Making and controlling tweens. Every tween starts playing at once and takes its first step
// in the next animation phase (the same frame when made before it); its start value is read
// when that first step comes, after any delay. Tweens need a running engine.
class Tweens {
 public:
  // Tweens of a value behind a getter and a setter. Give them a target (SetTarget) to find them
  // by and to make them die with it.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration);

  // A punch moves the value towards start + `punch` and swings back with shrinking
  // oscillations (`vibrato` per second; elasticity 0 stays on the punch's side, 1 swings as far
  // back); a shake jitters it in random directions (randomness in degrees, 0..180), shrinking
  // when `fadeOut`. Both end exactly at the start value.
  static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);

  // An empty sequence to fill with Append, Join, Insert ...
  static engine::Sequence Sequence();
  // Calls back after a delay; by default on real time, so time scale 0 does not hold it.
  static Tween DelayedCall(float delay, std::function<void()> callback,
                           bool ignoreTimeScale = true);

  // By target: root tweens whose target it is and sequences that hold a tween of it. Return how
  // many tweens or sequences were affected.
  static int Kill(Object* target, bool complete = false);
  static int Complete(Object* target);
  static int Pause(Object* target);
  static int Play(Object* target);
  static int Restart(Object* target);
  // A playing tween of the target exists.
  static bool IsTweening(Object* target);
  static int KillAll(bool complete = false);
  // Root tweens and sequences alive / playing.
  static int TotalActiveTweens();
  static int TotalPlayingTweens();
};

// Transform tweens; their target is the transform. World or local, per axis where named so.
Tween DOMove(Transform& t, Vector3 end, float duration);
Tween DOMoveX(Transform& t, float end, float duration);
Tween DOMoveY(Transform& t, float end, float duration);
Tween DOMoveZ(Transform& t, float end, float duration);
Tween DOLocalMove(Transform& t, Vector3 end, float duration);
Tween DOLocalMoveX(Transform& t, float end, float duration);
Tween DOLocalMoveY(Transform& t, float end, float duration);
Tween DOLocalMoveZ(Transform& t, float end, float duration);
// Local scale.
Tween DOScale(Transform& t, Vector3 end, float duration);
Tween DOScale(Transform& t, float end, float duration);
Tween DOScaleX(Transform& t, float end, float duration);
Tween DOScaleY(Transform& t, float end, float duration);
Tween DOScaleZ(Transform& t, float end, float duration);
// Euler angles in degrees.
Tween DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vector3 endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
// The shortest turn to a rotation.
Tween DORotateQuaternion(Transform& t, Quaternion end, float duration);
Tween DOLocalRotateQuaternion(Transform& t, Quaternion end, float duration);
// Punches and shakes of the local position, local scale and local Euler angles.
Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);
Tween DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
// `numJumps` hops of `jumpPower` height on top of the straight move to `end` (world or local).
Tween DOJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);

// Colour, alpha and volume of components that offer them; the component is the target.
Tween DOColor(IColorTarget& target, Color end, float duration);
Tween DOFade(IColorTarget& target, float endAlpha, float duration);
Tween DOFade(IAlphaTarget& target, float endAlpha, float duration);
Tween DOFade(IVolumeTarget& target, float endVolume, float duration);

// Tweens::Kill and Tweens::Complete for one target.
int DOKill(Object& target, bool complete = false);
int DOComplete(Object& target);

}  // namespace velbrook::engine
