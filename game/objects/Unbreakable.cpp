/*
 * Answers a hit by an object tagged WreckingBall with a sound and a particle effect, if the
 * collision velocity is at least `reqForce`. Sound and effect are independent: without a sound it
 * logs a message and still plays the effect.
 */
#include "game/objects/Unbreakable.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Contact2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SFXSoundList.h"
#include "game/objects/BreakableVisuals.h"
#include "game/objects/CollisionUtility.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void Unbreakable::Describe(TypeDescriber<Unbreakable>& d) {
  d.Base<Behaviour>()
      .Field("reqForce", &Unbreakable::reqForce)
      .Field("hitEffect", &Unbreakable::hitEffect)
      .Field("hit_SFX", &Unbreakable::hit_SFX);
}

void Unbreakable::OnContactEnter(const Contact2D& collision) {
  if (!collision.gameObject().CompareTag("WreckingBall")) return;
  if (CollisionUtility::GetCollisionVelocity(collision) < reqForce) return;
  if (hit_SFX) {
    BreakableVisuals::PlaySound(hit_SFX);
  } else {
    Log::Info("No hit_SFX set on: " + gameObject().name());
  }
  if (!hitEffect) return;
  // Without a contact point the effect plays where it already is.
  if (collision.contactCount() > 0) {
    Vector2 point = collision.GetContact(0).point;
    // Only x and y come from the contact; keeping z leaves the effect at its own depth.
    hitEffect->transform().SetPosition({point.x, point.y, hitEffect->transform().position().z});
  }
  BreakableVisuals::PlayWithChildren(hitEffect.get());
}

}  // namespace velbrook::hoistling
