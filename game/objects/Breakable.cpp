/*
 * Turns contacts into wobbles, cracks or a final break, depending on their speed. HandleHit
 * filters each contact through Counts, measures it and calls Break or SmallHit, both of which a
 * subclass can override. Break advances the step count and either plays a hit reaction with the
 * next crack or retires the object. Setup must run first, since the reactions rely on the
 * transforms and the resting pose it stores.
 */
#include "game/objects/Breakable.h"

#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SFXSoundList.h"
#include "game/objects/BreakableVisuals.h"
#include "game/objects/CollisionUtility.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Seconds that must pass after a counted hit, so that one blow with several contacts does not use
// up several steps.
constexpr float kHitGap = 0.4f;
constexpr float kDestroyDelay = 2;
constexpr float kSmallHitSeconds = 0.2f;
}  // namespace

void Breakable::Describe(TypeDescriber<Breakable>& d) {
  d.Base<Behaviour>()
      .Field("reqForce", &Breakable::reqForce)
      .Field("breakSteps", &Breakable::breakSteps)
      .Field("breakOnAllCollisions", &Breakable::breakOnAllCollisions)
      .Field("hitEffect", &Breakable::hitEffect)
      .Field("breakEffect", &Breakable::breakEffect)
      .Field("gfx", &Breakable::gfx)
      .Field("cracksImages", &Breakable::cracksImages)
      .Field("hitSmall_SFX", &Breakable::hitSmall_SFX)
      .Field("hit_SFX", &Breakable::hit_SFX)
      .Field("break_SFX", &Breakable::break_SFX)
      .Field("onHitOnlyOnce", &Breakable::onHitOnlyOnce)
      .Field("OnHit", &Breakable::OnHit)
      .Field("OnBreak", &Breakable::OnBreak)
      .Field("minForce", &Breakable::minForce)
      .Method("SmallHit", &Breakable::SmallHit);
}

void Breakable::Setup() {
  _rig2d = GetComponent<Rigidbody2D>();
  _col = GetComponent<Collider2D>();
  if (gfx) {
    gfxTrans = &gfx->transform();
    gfxStartScale = gfxTrans->localScale();
    gfxStartRotation = gfxTrans->localRotation();
  }
  if (hitEffect) effectTrans = &hitEffect->transform();
}

bool Breakable::Counts(const Contact2D& collision) const {
  if (broken) return false;
  if (!breakOnAllCollisions && !collision.gameObject().CompareTag("WreckingBall")) return false;
  return Time::time() - lastHitTime >= kHitGap;
}

void Breakable::HandleHit(const Contact2D& collision) {
  if (!Counts(collision)) return;
  float speed = CollisionUtility::GetCollisionVelocity(collision);
  // With reqForce 5 and minForce 2, a speed of 6 breaks a step, 3 only wobbles and 1 does nothing.
  // When both are equal, as by default, the wobble is never reached from here.
  if (speed >= reqForce) {
    Break(collision);
  } else if (speed >= minForce) {
    SmallHit();
  } else {
    // Leaves before the time is stored, so a faint touch does not block a hard hit that follows at
    // once.
    return;
  }
  lastHitTime = Time::time();
}

bool Breakable::NextStepBreaks() {
  ++currentBreakStep;
  // With breakSteps 3, the first two calls return false and the third true. A value of 1 or less
  // breaks on the first hit.
  return currentBreakStep >= breakSteps;
}

void Breakable::Break(const Contact2D& collision) {
  if (NextStepBreaks()) {
    BreakForGood();
    return;
  }
  HitReaction(HitPoint(collision, transform()));
  BreakableVisuals::PlaySound(hit_SFX);
  ShowCrack();
  InvokeOnHit();
}

void Breakable::SmallHit() {
  if (gfxTrans) {
    // The resting pose comes back first; otherwise a hit during a running wobble would start from
    // a distorted pose.
    BreakableVisuals::Restore(*gfxTrans, gfxStartScale, gfxStartRotation);
    BreakableVisuals::Punch(*gfxTrans, gfxStartScale, kSmallHitSeconds);
  }
  BreakableVisuals::PlaySound(hitSmall_SFX);
}

void Breakable::HitReaction(Vector3 point) {
  if (gfxTrans) {
    BreakableVisuals::Restore(*gfxTrans, gfxStartScale, gfxStartRotation);
    BreakableVisuals::Shake(*gfxTrans);
  }
  // One test covers both references, because Setup fills effectTrans whenever hitEffect is
  // assigned.
  if (!hitEffect) return;
  effectTrans->SetPosition(point);
  BreakableVisuals::PlayWithChildren(hitEffect.get());
}

void Breakable::ShowCrack() {
  // Step 1 shows image 0. At step 0 the cast turns -1 into a huge index, which the bounds test
  // rejects, as it does when there are fewer images than steps.
  size_t index = static_cast<size_t>(currentBreakStep - 1);
  if (index < cracksImages.size() && cracksImages[index]) cracksImages[index]->SetActive(true);
}

void Breakable::InvokeOnHit() {
  if (onHitOnlyOnce && onHitInvoked) return;
  onHitInvoked = true;
  OnHit.Invoke();
}

void Breakable::HideCracks() {
  for (const Ref<GameObject>& crack : cracksImages) {
    if (crack) crack->SetActive(false);
  }
}

// OnHit is not raised for the final blow. OnBreak comes last, so its listeners find the object
// already marked broken, hidden and out of the physics, but not yet destroyed.
void Breakable::BreakForGood() {
  BreakableVisuals::PlaySound(break_SFX);
  broken = true;
  BreakableVisuals::PlayWithChildren(breakEffect.get());
  if (gfx) gfx->SetActive(false);
  HideCracks();
  Retire();
  OnBreak.Invoke();
}

void Breakable::Retire() {
  if (_rig2d) _rig2d->SetSimulated(false);
  if (_col) _col->SetEnabled(false);
  // The delay keeps the object around while the break effect plays.
  Destroy(&gameObject(), kDestroyDelay);
}

Vector3 Breakable::HitPoint(const Contact2D& collision, const Transform& fallback) {
  if (collision.contactCount() == 0) return fallback.position();
  Vector2 point = collision.GetContact(0).point;
  // The contact is two-dimensional, so the depth is taken from the fallback to keep the effect on
  // the object's own plane.
  return {point.x, point.y, fallback.position().z};
}

}  // namespace velbrook::hoistling
