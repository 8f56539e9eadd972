/*
 * Connects an effector to the physics world and filters what it acts on. Enabling registers it
 * with PhysicsWorld and disabling removes it; Apply takes a source and a target collider, drops
 * targets that fail its checks and hands the rest to the derived class's Affect. The drag and
 * variation helpers serve those derived classes.
 */
#include "engine/physics/Effector2D.h"

#include <box2d/b2_body.h>

#include "engine/core/Random.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::engine {

void Effector2D::Describe(TypeDescriber<Effector2D>& d) {
  d.Base<Behaviour>()
      .Property("useColliderMask", &Effector2D::useColliderMask, &Effector2D::SetUseColliderMask)
      .Property("colliderMask", &Effector2D::colliderMask, &Effector2D::SetColliderMask);
}

void Effector2D::OnEnable() {
  PhysicsWorld::Get().AddEffector(*this);
  bool used = false;
  for (Collider2D* c : gameObject().GetComponents<Collider2D>()) used |= c->usedByEffector();
  // This only warns: the effector stays registered.
  if (!used) {
    Log::Warningf("{} on \"{}\" acts through colliders with usedByEffector set, and has none",
                  typeInfo().name, gameObject().Path());
  }
}

void Effector2D::OnDisable() {
  PhysicsWorld::Get().RemoveEffector(*this);
}

void Effector2D::MarkColliders() {
  // Sets each flag to the value it already has, for the setter's side effects, so the setter must
  // not skip unchanged values.
  for (Collider2D* c : gameObject().GetComponents<Collider2D>())
    c->SetUsedByEffector(c->usedByEffector());
}

const std::vector<b2Fixture*>& Effector2D::FixturesOf(const Collider2D& collider) {
  return collider.fixtures_;
}

void Effector2D::Apply(Collider2D& source, Collider2D& target) {
  if (!registered_ || !isActiveAndEnabled()) return;
  if (useColliderMask_ && !colliderMask_.Contains(target.gameObject().layer())) return;
  // Box2D ignores forces on bodies that are not dynamic, so those stop here too.
  Rigidbody2D* body = target.rigidbody_;
  if (!body || !body->body_ || !body->simulated_ || body->bodyType_ != RigidbodyType2D::Dynamic)
    return;
  Affect(source, target, *body->body_);
}

void Effector2D::ApplyDrag(b2Body& body, float drag, float angularDrag) {
  // Mass cancels out: drag 0.5 at speed 3 slows any body by 1.5 per second.
  if (drag != 0) body.ApplyForceToCenter(-drag * body.GetMass() * body.GetLinearVelocity(), true);
  if (angularDrag != 0) {
    b2Vec2 c = body.GetLocalCenter();
    // GetInertia is about the body's origin, but free rotation is about the centre of mass: with
    // mass 2 and the centre 1 away, 5 becomes 3.
    float inertia = body.GetInertia() - body.GetMass() * b2Dot(c, c);
    body.ApplyTorque(-angularDrag * inertia * body.GetAngularVelocity(), true);
  }
}

float Effector2D::Vary(float variation) {
  // Zero makes no random draw.
  return variation == 0 ? 0 : Random::Range(-variation, variation);
}

}  // namespace velbrook::engine
