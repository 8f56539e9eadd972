/*
 * Plays each arm action as one tween sequence and finishes the pose in OnLateUpdate. StartAim
 * turns on the constraints and the line and works out adjustedGrabPos; the sequence shoots the
 * wrist there, and its callbacks set attachWrist or attachPickup, which tell OnLateUpdate to pin
 * the wrist or to carry the object. Moving and picking up share seq, so starting one kills the
 * other. ResetArm returns the wrist and fades the aim out.
 */
#include "game/objects/ExtendableArm.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr int kAimLayer = 3;
// Below this the arm hardly leaves the shoulder: no hit burst, no pulling sound.
constexpr float kShortReach = 1;
constexpr int kHitParticles = 12;
}  // namespace

void ExtendableArm::Describe(TypeDescriber<ExtendableArm>& d) {
  d.Base<Behaviour>()
      .Field("armJoint", &ExtendableArm::armJoint)
      .Field("wristJoint", &ExtendableArm::wristJoint)
      .Field("armLineRenderer", &ExtendableArm::armLineRenderer)
      .Field("rigAnimator", &ExtendableArm::rigAnimator)
      .Field("grabHitEffect", &ExtendableArm::grabHitEffect)
      .Field("headConstraint", &ExtendableArm::headConstraint)
      .Field("armConstraint", &ExtendableArm::armConstraint)
      .Field("armRotOffset", &ExtendableArm::armRotOffset)
      .Field("wristRotOffset", &ExtendableArm::wristRotOffset)
      .Field("centerHandOffset", &ExtendableArm::centerHandOffset)
      .Field("extendSpeed", &ExtendableArm::extendSpeed)
      .Field("moveSpeed", &ExtendableArm::moveSpeed)
      .Field("OnComplete", &ExtendableArm::OnComplete)
      .Field("armGrab_Sfx", &ExtendableArm::armGrab_Sfx)
      .Field("move_Sfx", &ExtendableArm::move_Sfx)
      .Field("stop_Sfx", &ExtendableArm::stop_Sfx)
      .Field("source_armShoot", &ExtendableArm::source_armShoot)
      .Method("ExtendArmPickup", &ExtendableArm::ExtendArmPickup)
      .Method("ResetArm", &ExtendableArm::ResetArm);
}

void ExtendableArm::OnStart() {
  // The rest position that ResetArm and the pickup return to, so it has to be read before a shot
  // moves the wrist.
  if (wristJoint) wristStartPos = wristJoint->localPosition();
  if (armLineRenderer) armLineTrans = &armLineRenderer->transform();
  ShowArm(false);
}

void ExtendableArm::ShowArm(bool shown) {
  if (armLineRenderer) armLineRenderer->SetEnabled(shown);
}

void ExtendableArm::ShootSound(bool on) {
  if (!source_armShoot) return;
  if (on)
    source_armShoot->Play();
  else
    source_armShoot->Stop();
}

void ExtendableArm::Play(SFXSoundList* list) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(list);
}

void ExtendableArm::TweenWeight(AimConstraint* constraint, Tween& tween, float weight,
                                float duration, bool deactivate) {
  // Each constraint has one tween, and the old one is killed first so that a fade in and a fade
  // out never pull at the same weight.
  tween.Kill();
  if (!constraint) return;
  // The lambdas outlive this call, so they hold a Ref they can test instead of the raw pointer.
  Ref<AimConstraint> c = constraint;
  tween = Tweens::To([c] { return c ? c->weight : 0.0f; },
                     [c](float w) {
                       if (c) c->weight = w;
                     },
                     weight, duration)
              .SetLink(this);
  if (!deactivate) return;
  tween.OnComplete([c, weight] {
    if (!c) return;
    c->weight = weight;
    // Switched off only when the fade ends; doing it sooner would cut the fade short.
    c->SetEnabled(false);
  });
}

// Callers must check grabTarget first, since it is dereferenced here without a test.
float ExtendableArm::StartAim() {
  if (rigAnimator) {
    rigAnimator->SetLayerWeight(kAimLayer, 1);
    rigAnimator->CrossFadeInFixedTime("Tov_Anim_Vuraduzid_Aim_Idle", 0.1f, 0);
  }
  for (AimConstraint* c : {headConstraint.get(), armConstraint.get()}) {
    if (!c) continue;
    c->SetSource(grabTarget, 1);
    c->SetEnabled(true);
  }
  TweenWeight(headConstraint, headConTween, 0.5f, 0.3f, false);
  TweenWeight(armConstraint, armConTween, 1, 0.3f, false);
  active = true;
  ShowArm(true);
  Vector3 wrist = wristJoint ? wristJoint->position() : transform().position();
  Vector3 target = grabTarget->position();
  // Measured in x and y only, so a difference in depth doesn't lengthen the shot.
  float dist = glm::distance(Vector2(wrist), Vector2(target));
  Vector3 back = wrist - target;
  // A wrist on top of the target has no direction, and normalizing a zero vector would give NaN;
  // the offset is dropped instead.
  Vector3 unit = glm::length(back) < 1e-5f ? Vector3(0) : glm::normalize(back);
  // Stops the hand on the wrist's side of the target: with the wrist at x 4, the target at x 0 and
  // an offset of 0.5, it goes to x 0.5.
  adjustedGrabPos = target + centerHandOffset * unit;
  return dist;
}

float ExtendableArm::ExtendArmMove(Transform* _moveTarget, Transform* _grabTarget, bool reset) {
  // A null argument keeps the target from an earlier call; 0 is returned if one is still missing.
  if (_moveTarget) moveTarget = _moveTarget;
  if (_grabTarget) grabTarget = _grabTarget;
  if (!grabTarget || !moveTarget || !wristJoint) return 0;
  float dist = StartAim();
  // At the default speeds a dist of 5 gives a shoot of 0.5 and a pull of 1. The sequence then
  // lasts 0.6 + 0.5 + 0.1 + 1 = 2.2 seconds and the method returns 2.3, so a caller that waits
  // that long wakes just after the end.
  float shoot = dist / extendSpeed;
  float pull = dist / moveSpeed;
  seq.Kill();
  Transform& wrist = *wristJoint;
  Transform& self = transform();
  // Read once here, so the body goes to where moveTarget stood at the start even if it moves
  // later.
  Vector3 movePos = moveTarget->position();
  Quaternion moveRot = moveTarget->rotation();
  seq = Tweens::Sequence();
  seq.AppendInterval(0.6f)
      .AppendCallback([this] { ShootSound(true); })
      .Append(DOMove(wrist, adjustedGrabPos, shoot).SetEase(Ease::Linear))
      .AppendCallback([this, dist] {
        ShootSound(false);
        if (dist > kShortReach && grabHitEffect) grabHitEffect->Emit(kHitParticles);
        if (dist > kShortReach) Play(armGrab_Sfx.get());
        if (rigAnimator) rigAnimator->CrossFadeInFixedTime("Tov_Anim_Mouse_Thrown_Loop", 0.05f, 0);
        // From here OnLateUpdate holds the wrist at the grab point while the body travels.
        attachWrist = true;
        if (dist > kShortReach) Play(move_Sfx.get());
      })
      .AppendInterval(0.1f)
      .Append(DOMove(self, movePos, pull).SetEase(Ease::Linear))
      .Join(DORotateQuaternion(self, moveRot, pull).SetEase(Ease::InSine))
      .Join(DOMove(wrist, adjustedGrabPos, pull).SetEase(Ease::Linear))
      .SetLink(this)
      .OnComplete([this, reset] {
        if (headConstraint) {
          // The head lets go at once; a fade still running would write its weight back.
          headConTween.Kill();
          headConstraint->weight = 0;
          headConstraint->SetEnabled(false);
        }
        // Without reset the arm stays out and active until someone calls ResetArm.
        if (reset) ResetArm("Tov_Anim_Vuraduzid_Idle");
        OnComplete.Invoke();
      });
  return pull + shoot + 0.6f + 0.2f;
}

// Opens like ExtendArmMove, but the body stays put and the wrist travels back, taking shoot
// seconds each way. No duration is returned; OnComplete marks the end.
void ExtendableArm::ExtendArmPickup(Transform* _grabTarget) {
  if (_grabTarget) grabTarget = _grabTarget;
  if (!grabTarget || !wristJoint) return;
  float dist = StartAim();
  float shoot = dist / extendSpeed;
  seq.Kill();
  Transform& wrist = *wristJoint;
  seq = Tweens::Sequence();
  seq.AppendInterval(0.4f)
      .AppendCallback([this] { ShootSound(true); })
      .Append(DOMove(wrist, adjustedGrabPos, shoot).SetEase(Ease::Linear))
      .AppendCallback([this, dist] {
        ShootSound(false);
        if (dist > kShortReach && grabHitEffect) grabHitEffect->Emit(kHitParticles);
        Play(armGrab_Sfx.get());
        // The grab target's bounce would fight the arm that carries it.
        if (grabTarget) DOKill(*grabTarget);
        // From here OnLateUpdate puts the object at the wrist, so the tween home carries both.
        attachPickup = true;
      })
      .AppendInterval(0.4f)
      .AppendCallback([this] { ShootSound(true); })
      .Append(DOLocalMove(wrist, wristStartPos, shoot).SetEase(Ease::Linear))
      .SetLink(this)
      .OnComplete([this] {
        ShootSound(false);
        // Cleared here because ResetArm leaves attachPickup alone.
        attachPickup = false;
        ResetArm("Tov_Anim_Vuraduzid_Idle");
        // Comes last, so listeners find the flags cleared and the arm reset.
        OnComplete.Invoke();
      });
}

void ExtendableArm::ResetArm(std::string animToPlay) {
  if (rigAnimator) {
    rigAnimator->SetLayerWeight(kAimLayer, 0);
    rigAnimator->Play(animToPlay, 0);
  }
  // Stops OnLateUpdate from posing the wrist, which goes home at once while the aim weights take
  // 0.2 seconds to fade.
  active = false;
  attachWrist = false;
  if (wristJoint) wristJoint->SetLocalPosition(wristStartPos);
  ShowArm(false);
  TweenWeight(headConstraint, headConTween, 0, 0.2f, true);
  TweenWeight(armConstraint, armConTween, 0, 0.2f, true);
}

void ExtendableArm::OnLateUpdate() {
  if (!active || !grabTarget || !wristJoint) return;
  Transform& wrist = *wristJoint;
  // Pinned before LookAt, because the direction to the target depends on where the wrist is.
  if (attachWrist) wrist.SetPosition(adjustedGrabPos);
  wrist.LookAt(grabTarget->position(), {0, 1, 0});
  // Multiplied on the right, so the offset turns about the wrist's own axes after it has been
  // aimed.
  wrist.SetRotation(wrist.rotation() * math::EulerToQuaternion(armRotOffset));
  if (armLineRenderer && armLineTrans) {
    armLineRenderer->positions = {armLineTrans->position(), wrist.position()};
    armLineRenderer->useWorldSpace = true;
  }
  // Done last, so the object gets the wrist's final position for this frame.
  if (attachPickup) grabTarget->SetPosition(wrist.position());
}

}  // namespace velbrook::hoistling
