/*
 * Keeps the list of parts lying in one drop area and tells the fix manager whenever a part is
 * attached or taken out. HasAttachment goes with the list and is what the fix manager counts, so
 * both must change together. Once Activate has run, the parts' colliders are off and each press on
 * the area fires their activate events again.
 */
#include "game/workshop/DropAreaTrigger.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/hints/HintActionBase.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/FixManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void DropAreaTrigger::Describe(TypeDescriber<DropAreaTrigger>& d) {
  d.Base<Behaviour>()
      .Field("multiConnectMode", &DropAreaTrigger::multiConnectMode)
      .Field("fixManager", &DropAreaTrigger::fixManager)
      .Field("hintEffect", &DropAreaTrigger::hintEffect)
      .Method("DetachAttachedDraggables", &DropAreaTrigger::DetachAttachedDraggables)
      .Method("FixItemInZone", &DropAreaTrigger::FixItemInZone)
      .Method("Activate", &DropAreaTrigger::Activate);
}

namespace {
bool Holds(const std::vector<Ref<Draggable>>& list, const Draggable* part) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Ref<Draggable>& r) { return r.get() == part; });
}
}  // namespace

void DropAreaTrigger::AttachDraggable(Draggable* part) {
  if (!part) return;
  bool holdsOthers = std::any_of(CurrentDraggables.begin(), CurrentDraggables.end(),
                                 [&](const Ref<Draggable>& r) { return r && r.get() != part; });
  // With A held and B dropped in single mode, A is released first and the list ends as just B.
  // Dropping A again releases nothing and adds no second entry.
  if (!multiConnectMode && holdsOthers) DetachAttachedDraggables();
  if (!Holds(CurrentDraggables, part)) CurrentDraggables.emplace_back(part);
  HasAttachment = true;
  if (fixManager) fixManager->CheckAttachments();
}

void DropAreaTrigger::DetachAttachedDraggables() {
  // The list is emptied before any part is told. A part that calls RegisterDetachment in response
  // is then no longer found, and the loop runs over a list nobody else can change.
  auto parts = std::move(CurrentDraggables);
  CurrentDraggables.clear();
  HasAttachment = false;
  for (auto& part : parts) {
    if (!part) continue;
    part->dropArea = nullptr;
    part->PropagateDrop();
    part->PropagateDisc();
  }
}

void DropAreaTrigger::RegisterDetachment(Draggable* part) {
  // A part that is not held here is ignored, so callers may offer it to several areas without
  // setting off a false detachment check.
  if (!Holds(CurrentDraggables, part)) return;
  std::erase_if(CurrentDraggables, [&](const Ref<Draggable>& r) { return !r || r.get() == part; });
  if (CurrentDraggables.empty()) HasAttachment = false;
  if (fixManager) fixManager->CheckDetachment();
}

void DropAreaTrigger::FixItemInZone() {
  for (auto& part : CurrentDraggables) {
    if (part) part->CanDrag = false;
  }
}

void DropAreaTrigger::Activate() {
  isActivated = true;
  FireActivateEvents();
  for (auto& part : CurrentDraggables) {
    if (!part) continue;
    if (auto* c = part->GetComponent<Collider2D>()) c->SetEnabled(false);
  }
}

void DropAreaTrigger::OnPointerDown(const PointerEvent&) {
  if (isActivated) FireActivateEvents();
}

void DropAreaTrigger::FireActivateEvents() {
  // Loops over a copy, since a handler may attach or detach parts and so change CurrentDraggables
  // during the loop.
  for (auto& part : std::vector<Ref<Draggable>>(CurrentDraggables)) {
    if (part) part->OnActivateEvent.Invoke();
  }
}

}  // namespace velbrook::hoistling
