/*
 * Keeps a list of the tagged colliders inside the area and counts down while there are enough of
 * them. Enter and exit maintain the list, and the stay callback runs the timer. When the time is
 * up and no load is on the hook, the area triggers and the crates are made uninteractable.
 */
#include "game/objects/CrateArea.h"

#include <algorithm>

#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/objects/CraneMovableCrate.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CrateArea::Describe(TypeDescriber<CrateArea>& d) {
  d.Base<ProgressTrigger>()
      .Field("moveableObjectsInsideToTrigger", &CrateArea::moveableObjectsInsideToTrigger)
      .Field("stayTime", &CrateArea::stayTime)
      .Field("triggerTag", &CrateArea::triggerTag);
}

bool CrateArea::Inside(const Collider2D& other) const {
  return std::any_of(moveableObjectsInsideTrigger.begin(), moveableObjectsInsideTrigger.end(),
                     [&](const Ref<Collider2D>& c) { return c.get() == &other; });
}

void CrateArea::OnTriggerEnter(Collider2D& other) {
  if (TriggerDone || !other.gameObject().CompareTag(triggerTag) || Inside(other)) return;
  moveableObjectsInsideTrigger.emplace_back(&other);
}

void CrateArea::OnTriggerExit(Collider2D& other) {
  // Colliders destroyed while inside are dropped along with the leaving one, so they don't count
  // towards the required number.
  std::erase_if(moveableObjectsInsideTrigger,
                [&](const Ref<Collider2D>& c) { return !c || c.get() == &other; });
  if (static_cast<int>(moveableObjectsInsideTrigger.size()) < moveableObjectsInsideToTrigger)
    timer = stayTime;
}

// Once per physics step, whichever crate inside reports first.
void CrateArea::OnTriggerStay(Collider2D& other) {
  // With two crates inside, the callback comes twice in a step; the stored step time keeps the
  // second from taking off time again.
  if (TriggerDone || !Inside(other) || Time::fixedTime() == lastStepTime_) return;
  lastStepTime_ = Time::fixedTime();
  std::erase_if(moveableObjectsInsideTrigger, [](const Ref<Collider2D>& c) { return !c; });
  if (static_cast<int>(moveableObjectsInsideTrigger.size()) < moveableObjectsInsideToTrigger) {
    timer = stayTime;
    return;
  }
  timer -= Time::fixedDeltaTime();
  if (timer > 0) return;
  // Availability matters only when the time has run out: a load on the hook at that moment
  // restarts the whole wait.
  if (!AllAvailable()) {
    timer = stayTime;
    return;
  }
  Fire();
}

// Dereferences each entry unchecked, so it relies on the caller having just removed the dead ones.
// A collider without a movable object doesn't block.
bool CrateArea::AllAvailable() const {
  for (const Ref<Collider2D>& c : moveableObjectsInsideTrigger) {
    auto* movable = c->GetComponentInParent<CraneMovableObject>();
    if (movable && !movable->IsAvailable()) return false;
  }
  return true;
}

void CrateArea::Fire() {
  // Works on a copy, so the loop holds even if Trigger() leads to changes in the list.
  std::vector<Ref<Collider2D>> inside = moveableObjectsInsideTrigger;
  Trigger();
  for (const Ref<Collider2D>& c : inside) {
    if (!c) continue;
    if (auto* crate = c->gameObject().GetComponentInChildren<CraneMovableCrate>())
      crate->MakeUnInteractable();
  }
}

}  // namespace velbrook::hoistling
