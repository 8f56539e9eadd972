/*
 * Locks a slow, released crate onto this spot and reports progress. Without a controller the first
 * suitable stay callback connects the crate. With one, the spot enters the shared candidate array,
 * waits for a later physics step and connects only if the controller chooses it; leaving the spot
 * or connecting takes it out again.
 */
#include "game/objects/CrateContact.h"

#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/ContactController.h"
#include "game/objects/ContactVisualizer.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CrateContact::Describe(TypeDescriber<CrateContact>& d) {
  d.Base<ProgressTrigger>()
      .Field("isCovered", &CrateContact::isCovered)
      .Field("maxVelocity", &CrateContact::maxVelocity)
      .Field("contactVisualizer", &CrateContact::contactVisualizer)
      .Field("contactController", &CrateContact::contactController)
      .Method("ConnectWithObject", &CrateContact::ConnectWithObject);
}

// The crate's centre lies on this spot and it has nearly stopped.
bool CrateContact::Over(Collider2D& other) const {
  Collider2D* own = const_cast<CrateContact*>(this)->Coll();
  Vector3 at = other.transform().position();
  if (!own || !own->OverlapPoint({at.x, at.y})) return false;
  Rigidbody2D* body = other.attachedRigidbody();
  // The comparison is strict, so maxVelocity must be above 0 for a crate with a body to pass. One
  // without a body counts as still.
  return !body || glm::length(body->velocity()) < maxVelocity;
}

void CrateContact::OnTriggerStay(Collider2D& other) {
  if (isCovered || !other.gameObject().CompareTag("PuzzleCrate")) return;
  auto* crate = other.GetComponentInParent<CraneMovableObject>();
  if (!crate || crate->gameObject().name() == "VuraduzidCOOP") return;
  if (!Over(other)) {
    // A distance from an earlier step must not compete with spots the crate is over now.
    Withdraw();
    return;
  }
  Vector3 offset = other.transform().position() - transform().position();
  // Measured in the plane only, so a difference in depth doesn't affect which spot is nearest.
  distanceToCrate = glm::length(Vector2(offset.x, offset.y));
  if (!contactController) {
    if (crate->IsAvailable()) ConnectWithObject(crate);
    return;
  }
  // A negative value means not a candidate. A spot that joins at step time 1.00 can't connect in
  // that step; at 1.02 the time differs and the choice is made.
  if (candidateSince_ < 0) candidateSince_ = Time::fixedTime();
  contactController->AddToControlArray(this);
  // A step's first spot to report must not win before the others under the crate have joined.
  if (!crate->IsAvailable() || candidateSince_ == Time::fixedTime()) return;
  if (contactController->ChooseClosest() == this) ConnectWithObject(crate);
}

void CrateContact::OnTriggerExit(Collider2D& other) {
  // Other objects passing through must not cancel the crate's candidacy.
  if (!other.gameObject().CompareTag("PuzzleCrate")) return;
  isClosest = false;
  Withdraw();
}

void CrateContact::Withdraw() {
  candidateSince_ = -1;
  if (contactController) contactController->RemoveFromControlArray(this);
}

void CrateContact::ConnectWithObject(CraneMovableObject* obj) {
  if (!obj) return;
  // Set before the rest so that further stay callbacks return at once. Locking also makes the
  // crate unavailable, which keeps neighbouring spots from connecting it too.
  isCovered = true;
  Withdraw();
  obj->LockInPlace(transform().position(), transform().eulerAngles().z);
  if (!TriggerDone) Trigger();
  if (contactVisualizer) contactVisualizer->Disable();
}

}  // namespace velbrook::hoistling
