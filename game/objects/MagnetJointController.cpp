/*
 * Attaches tagged bodies to a fixed set of joints as they enter the trigger, and frees them all
 * when the magnet goes off. A joint's connected body tells whether it is taken, while
 * `connectedBodies` follows which attached bodies are still inside the trigger.
 */
#include "game/objects/MagnetJointController.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MagnetJointController::Describe(TypeDescriber<MagnetJointController>& d) {
  d.Base<Behaviour>()
      .Field("triggerTag", &MagnetJointController::triggerTag)
      .Field("joints", &MagnetJointController::joints)
      .Method("Active", &MagnetJointController::Active)
      .Method("Inactive", &MagnetJointController::Inactive);
}

void MagnetJointController::OnStart() {
  for (const Ref<Joint2D>& joint : joints) {
    // A joint that already has a body at the start stays enabled and counts as taken.
    if (joint && !joint->connectedBody()) joint->SetEnabled(false);
  }
}

// In the set, or still on a joint after it left the trigger: a body never takes two joints.
bool MagnetJointController::Holds(const Rigidbody2D& body) const {
  auto same = [&](const Ref<Rigidbody2D>& b) { return b.get() == &body; };
  if (std::any_of(connectedBodies.begin(), connectedBodies.end(), same)) return true;
  return std::any_of(joints.begin(), joints.end(), [&](const Ref<Joint2D>& joint) {
    return joint && joint->connectedBody() == &body;
  });
}

Joint2D* MagnetJointController::FreeJoint() const {
  for (const Ref<Joint2D>& joint : joints) {
    if (joint && !joint->connectedBody()) return joint.get();
  }
  return nullptr;
}

void MagnetJointController::OnTriggerEnter(Collider2D& other) {
  if (!magnetOn || !other.gameObject().CompareTag(triggerTag)) return;
  Rigidbody2D* body = other.attachedRigidbody();
  if (!body || Holds(*body)) return;
  Joint2D* joint = FreeJoint();
  // With every joint taken the body is not recorded either: two joints hold two crates, and a
  // third is ignored.
  if (!joint) return;
  connectedBodies.emplace_back(body);
  // Connected before it is enabled, so the joint is never active without a body.
  joint->SetConnectedBody(body);
  joint->SetEnabled(true);
}

// Leaving ends only the record, not the hold: the joint keeps its body until Inactive. References
// to destroyed bodies are swept out here too.
void MagnetJointController::OnTriggerExit(Collider2D& other) {
  Rigidbody2D* body = other.attachedRigidbody();
  std::erase_if(connectedBodies, [&](const Ref<Rigidbody2D>& b) { return !b || b.get() == body; });
}

void MagnetJointController::Inactive() {
  // Goes through the joints, not `connectedBodies`, as a body that left the trigger is missing
  // there but still attached.
  for (const Ref<Joint2D>& joint : joints) {
    if (!joint) continue;
    joint->SetConnectedBody(nullptr);
    joint->SetEnabled(false);
  }
  connectedBodies.clear();
  magnetOn = false;
}

}  // namespace velbrook::hoistling
