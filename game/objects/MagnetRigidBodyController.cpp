#include "game/objects/MagnetRigidBodyController.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MagnetRigidBodyController::Describe(TypeDescriber<MagnetRigidBodyController>& d) {
  d.Base<Behaviour>()
      .Field("triggerTag", &MagnetRigidBodyController::triggerTag)
      .Field("parentingTrans", &MagnetRigidBodyController::parentingTrans)
      .Method("Active", &MagnetRigidBodyController::Active)
      .Method("Inactive", &MagnetRigidBodyController::Inactive);
}

bool MagnetRigidBodyController::Holds(const Rigidbody2D& body) const {
  return std::any_of(connectedBodies.begin(), connectedBodies.end(),
                     [&](const Ref<Rigidbody2D>& b) { return b.get() == &body; });
}

void MagnetRigidBodyController::OnTriggerEnter(Collider2D& other) {
  if (!magnetOn || !other.gameObject().CompareTag(triggerTag)) return;
  Rigidbody2D* body = other.attachedRigidbody();
  if (!body || Holds(*body)) return;
  connectedBodies.emplace_back(body);
  body->SetIsKinematic(true);
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
  other.transform().SetParent(parentingTrans.get(), true);
}

// A crate that left the trigger while carried is still carried (it moves with the magnet, so
// it only leaves when something pushes it): it stays in the set until the magnet lets go, so
// it never stays kinematic and parented after the release.
void MagnetRigidBodyController::Inactive() {
  for (const Ref<Rigidbody2D>& body : connectedBodies) {
    if (!body) continue;
    body->transform().SetParent(nullptr, true);
    body->SetIsKinematic(false);
  }
  connectedBodies.clear();
  magnetOn = false;
}

}  // namespace velbrook::hoistling
