/*
 * Polls the crate every update and switches the seesaw's mass when the crate goes on or off the
 * hook. The locked flag remembers the last switch, so the mass is written on a change and not
 * every frame.
 */
#include "game/objects/seesawPhysicsModifier.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/CraneMovableCrate.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void seesawPhysicsModifier::Describe(TypeDescriber<seesawPhysicsModifier>& d) {
  d.Base<Behaviour>()
      .Field("lockedMass", &seesawPhysicsModifier::lockedMass)
      .Field("unlockedMass", &seesawPhysicsModifier::unlockedMass)
      .Field("locked", &seesawPhysicsModifier::locked)
      .Field("crate", &seesawPhysicsModifier::crate)
      .Method("LockPhysics", &seesawPhysicsModifier::LockPhysics)
      .Method("UnlockPhysics", &seesawPhysicsModifier::UnlockPhysics);
}

void seesawPhysicsModifier::OnStart() {
  body_ = GetComponent<Rigidbody2D>();
}

void seesawPhysicsModifier::LockPhysics() {
  if (body_) body_->SetMass(lockedMass);
  // Set even without a body, so OnUpdate does not call again each frame.
  locked = true;
}

void seesawPhysicsModifier::UnlockPhysics() {
  if (body_) body_->SetMass(unlockedMass);
  locked = false;
}

// A crate on the hook is the one that is not available for a grab.
void seesawPhysicsModifier::OnUpdate() {
  // Without a crate, mass and flag stay as they last were.
  if (!crate) return;
  onHook = !crate->IsAvailable();
  if (onHook && !locked) LockPhysics();
  // As locked starts true, a free crate makes the first update set the light mass.
  if (!onHook && locked) UnlockPhysics();
}

}  // namespace velbrook::hoistling
