/*
 * Turns physical contacts into damage and, once health runs out, switches the object off and
 * schedules its destruction. A contact passes the tag filter and becomes an integer damage for
 * Break, which ends either in a wobble or in the final break. OnStart has to run first, since it
 * fills the health and the cached components the later steps use.
 */
#include "game/objects/BreakableHealth.h"

#include <cmath>

#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SFXSoundList.h"
#include "game/objects/BreakableVisuals.h"
#include "game/objects/CollisionUtility.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kDamageGap = 0.2f;
constexpr float kDestroyDelay = 2;
constexpr float kPunchSeconds = 0.2f;
}  // namespace

void BreakableHealth::Describe(TypeDescriber<BreakableHealth>& d) {
  d.Base<Behaviour>()
      .Field("health", &BreakableHealth::health)
      .Field("breakOnAllCollisions", &BreakableHealth::breakOnAllCollisions)
      .Field("breakColor", &BreakableHealth::breakColor)
      .Field("breakEffect", &BreakableHealth::breakEffect)
      .Field("gfx", &BreakableHealth::gfx)
      .Field("hit_SFX", &BreakableHealth::hit_SFX)
      .Field("break_SFX", &BreakableHealth::break_SFX)
      .Field("OnBreak", &BreakableHealth::OnBreak)
      .Method("Break", &BreakableHealth::Break);
}

// Without gfx the visual references stay null, and the later steps skip them. The start scale is
// taken here, before a punch can distort it.
void BreakableHealth::OnStart() {
  currentHealth = health;
  _rig2d = GetComponent<Rigidbody2D>();
  _col = GetComponent<Collider2D>();
  if (!gfx) return;
  gfxTrans = &gfx->transform();
  gfxStartScale = gfxTrans->localScale();
  spriteRenderer = gfx->GetComponent<SpriteRenderer>();
}

void BreakableHealth::OnContactEnter(const Contact2D& collision) {
  if (broken) return;
  if (!breakOnAllCollisions && !collision.gameObject().CompareTag("WreckingBall")) return;
  // Halves round to the even integer.
  Break(static_cast<int>(std::nearbyint(CollisionUtility::GetCollisionVelocity(collision))));
}

// Hits dropped inside the gap do not restart it. With hits at 1.0, 1.15 and 1.25 s the second is
// ignored and the third counts, being 0.25 s after the first.
void BreakableHealth::Break(int damage) {
  if (broken || Time::time() - lastHitTime < kDamageGap) return;
  lastHitTime = Time::time();
  currentHealth -= damage;
  if (currentHealth > 0) {
    Wobble();
    return;
  }
  BreakForGood();
}

void BreakableHealth::Wobble() {
  if (gfxTrans) {
    // Only the scale is put back: the current rotation is passed in, so it stays as it is.
    BreakableVisuals::Restore(*gfxTrans, gfxStartScale, gfxTrans->localRotation());
    BreakableVisuals::Punch(*gfxTrans, gfxStartScale, kPunchSeconds);
  }
  BreakableVisuals::PlaySound(hit_SFX);
  if (spriteRenderer && health > 0) {
    // The casts keep the fraction: 70 of 100 health gives 0.7, where integer division would give
    // 0.
    spriteRenderer->color =
        breakColor.Evaluate(static_cast<float>(currentHealth) / static_cast<float>(health));
  }
}

void BreakableHealth::BreakForGood() {
  BreakableVisuals::PlaySound(break_SFX);
  // Set before OnBreak is invoked, so a listener that calls Break again returns at once.
  broken = true;
  BreakableVisuals::PlayWithChildren(breakEffect.get());
  if (gfx) gfx->SetActive(false);
  if (_rig2d) _rig2d->SetSimulated(false);
  if (_col) _col->SetEnabled(false);
  OnBreak.Invoke();
  Destroy(&gameObject(), kDestroyDelay);
}

}  // namespace velbrook::hoistling
