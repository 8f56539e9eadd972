/*
 * Locks a released load onto the spot once its collider contains all the edge points. Each stay
 * callback repeats the test until one load fits; isCovered then ends the checks for good.
 */
#include "game/objects/CrateContactPrecise.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/objects/ContactVisualizer.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CrateContactPrecise::Describe(TypeDescriber<CrateContactPrecise>& d) {
  d.Base<ProgressTrigger>()
      .Field("edgePoints", &CrateContactPrecise::edgePoints)
      .Field("targetTag", &CrateContactPrecise::targetTag)
      .Field("contactVisualizer", &CrateContactPrecise::contactVisualizer)
      .Field("isCovered", &CrateContactPrecise::isCovered)
      .Method("ConnectWithObject", &CrateContactPrecise::ConnectWithObject);
}

// Unset points are skipped, so a list without a set point counts as covered by whatever load has
// the right tag.
bool CrateContactPrecise::Covers(const Collider2D& other) const {
  for (const Ref<Transform>& point : edgePoints) {
    if (!point) continue;
    Vector3 at = point->position();
    if (!other.OverlapPoint({at.x, at.y})) return false;
  }
  return true;
}

void CrateContactPrecise::OnTriggerStay(Collider2D& other) {
  if (isCovered || !other.gameObject().CompareTag(targetTag) || !Covers(other)) return;
  auto* load = other.GetComponentInParent<CraneMovableObject>();
  if (load && load->IsAvailable()) ConnectWithObject(load);
}

void CrateContactPrecise::ConnectWithObject(CraneMovableObject* obj) {
  if (!obj) return;
  isCovered = true;
  // The load's own angle is first snapped to a quarter turn, then the spot's is added: a load at
  // 40 degrees on a spot at 30 ends at 0 + 30 = 30.
  obj->LockInPlace(transform().position(), transform().eulerAngles().z);
  if (!TriggerDone) Trigger();
  if (contactVisualizer) contactVisualizer->Disable();
}

}  // namespace velbrook::hoistling
