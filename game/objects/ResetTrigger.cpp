/*
 * Puts a tagged load back at the reset point, upright and without speed, unless it hangs on the
 * hook. Enter and stay both lead to ResetLoad: the stay calls catch a load that came in on the
 * hook and is let go inside. Each reset is logged and then announced through onReset.
 */
#include "game/objects/ResetTrigger.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/CraneMovableCollider.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ResetTrigger::Describe(TypeDescriber<ResetTrigger>& d) {
  d.Base<Behaviour>()
      .Field("triggerTag", &ResetTrigger::triggerTag)
      .Field("resetPoint", &ResetTrigger::resetPoint)
      .Field("onReset", &ResetTrigger::onReset);
}

void ResetTrigger::OnTriggerEnter(Collider2D& other) {
  ResetLoad(other);
}

void ResetTrigger::OnTriggerStay(Collider2D& other) {
  ResetLoad(other);
}

// A grabbed load's pick-up collider is switched off until the hook lets go.
bool ResetTrigger::OnHook(Rigidbody2D& body) {
  auto* movable = body.GetComponent<CraneMovableObject>();
  // A body without a CraneMovableObject, or whose movableCollider is not set, counts as off the
  // hook and is therefore reset.
  return movable && movable->movableCollider && !movable->movableCollider->enabled();
}

void ResetTrigger::ResetLoad(Collider2D& other) {
  if (!resetPoint || !other.gameObject().CompareTag(triggerTag)) return;
  Rigidbody2D* body = other.attachedRigidbody();
  if (body && OnHook(*body)) return;
  if (body) {
    // Both speeds are cleared so that the load does not go on falling or spinning from the reset
    // point with its old movement.
    body->SetSimulated(false);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  // Upright in the plane; a turn about y (a mouse facing right) is kept.
  Transform& load = other.transform();
  // Angles of (0, 180, 37) become (0, 180, 0).
  Vector3 euler = load.eulerAngles();
  load.SetPositionAndRotation(resetPoint->position(),
                              math::EulerToQuaternion({euler.x, euler.y, 0}));
  if (body) body->SetSimulated(true);
  Log::Info(load.gameObject().name() + " put back by " + gameObject().name());
  onReset.Invoke();
}

}  // namespace velbrook::hoistling
