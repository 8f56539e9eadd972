/*
 * Counts attached and activated areas and turns the counts into tool button changes, events and
 * the start of the finish stage. Drop areas call CheckAttachments and CheckDetachment after
 * changing their own state, so the counts are taken afresh each time and nothing is cached.
 * FixItemsInPlace stands between the two phases: it locks the attached parts and starts the
 * screwdriver, after which CheckActivations judges progress.
 */
#include "game/workshop/FixManager.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/hints/HintActionBase.h"
#include "game/hints/HintBounce.h"
#include "game/workshop/ActivationAreaTrigger.h"
#include "game/workshop/AssemblyManager.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DropAreaTrigger.h"
#include "game/workshop/ScrewdriverManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void FixManager::Describe(TypeDescriber<FixManager>& d) {
  d.Base<Behaviour>()
      .Field("assemblyManager", &FixManager::assemblyManager)
      .Field("DropAreas", &FixManager::DropAreas)
      .Field("ActivationAreas", &FixManager::ActivationAreas)
      .Field("sDM", &FixManager::sDM)
      .Field("OnAttachment", &FixManager::OnAttachment)
      .Field("OnAllAttached", &FixManager::OnAllAttached)
      .Field("OnDetachment", &FixManager::OnDetachment)
      .Field("OnAllDetached", &FixManager::OnAllDetached)
      .Field("OnActivation", &FixManager::OnActivation)
      .Field("OnAllActivated", &FixManager::OnAllActivated)
      .Method("HintFreeDropAreas", &FixManager::HintFreeDropAreas)
      .Method("HintAttachedDraggables", &FixManager::HintAttachedDraggables);
}

int FixManager::AttachedAreas() const {
  return static_cast<int>(
      std::count_if(DropAreas.begin(), DropAreas.end(),
                    [](const Ref<DropAreaTrigger>& a) { return a && a->HasAttachment; }));
}

bool FixManager::IsEverythingAttached() const {
  // An empty list does not count as complete. A null entry is never counted as attached but still
  // adds to the size, so with one among three areas the best is 2 of 3 and this stays false.
  return !DropAreas.empty() && AttachedAreas() == static_cast<int>(DropAreas.size());
}

bool FixManager::IsNumberAttached(int wanted) const {
  int attached = AttachedAreas();
  // At least one attachment is needed even when the wanted number is zero or less.
  return attached >= 1 && attached >= wanted;
}

// Counts parts, not areas: an area in multi-connect mode that holds three parts adds three here
// but only one to AttachedAreas.
int FixManager::GetAtachedObjectCount() const {
  int count = 0;
  for (const auto& area : DropAreas) {
    if (area && area->HasAttachment) count += static_cast<int>(area->CurrentDraggables.size());
  }
  return count;
}

// Attaching and detaching answer to the same goal, so losing it always takes the button away.
bool FixManager::AttachGoalMet() const {
  // With no manager to set a number, every area must be filled.
  if (!assemblyManager) return IsEverythingAttached();
  if (assemblyManager->RequireMaxActivations) return IsEverythingAttached();
  return IsNumberAttached(assemblyManager->RequiredAttachedments);
}

void FixManager::CheckAttachments() {
  // Runs on each attachment, so OnAllAttached can fire again when a part is added after the goal
  // was reached.
  if (AttachGoalMet()) {
    if (assemblyManager) assemblyManager->ActivateToolButton();
    OnAllAttached.Invoke();
    return;
  }
  if (assemblyManager) assemblyManager->DeactivateToolButton();
  OnAttachment.Invoke();
}

void FixManager::CheckDetachment() {
  // Losing a part beyond the goal stays silent: with 2 required and 3 areas filled, emptying one
  // leaves 2, so the button stays and no event fires.
  if (AttachGoalMet()) return;
  if (assemblyManager) assemblyManager->DeactivateToolButton();
  OnDetachment.Invoke();
  if (AttachedAreas() == 0) OnAllDetached.Invoke();
}

void FixManager::DetachObject(Draggable* part) {
  for (auto& area : DropAreas) {
    // The part is offered to each filled area, and those that do not hold it ignore the call.
    if (area && area->HasAttachment) area->RegisterDetachment(part);
  }
}

void FixManager::FixItemsInPlace() {
  for (auto& area : DropAreas) {
    // Dragging is switched off before the screwdriver starts, so the parts being fixed cannot be
    // pulled away.
    if (area && area->HasAttachment) area->FixItemInZone();
  }
  if (sDM) sDM->StartScrewTime();
}

int FixManager::ActivatedAreas() const {
  return static_cast<int>(
      std::count_if(ActivationAreas.begin(), ActivationAreas.end(),
                    [](const Ref<ActivationAreaTrigger>& a) { return a && a->hasActivation; }));
}

bool FixManager::ActivatedAll() const {
  return !ActivationAreas.empty() && ActivatedAreas() == static_cast<int>(ActivationAreas.size());
}

bool FixManager::ActivatedAllAttachments() const {
  // Compares the two counts only, not which areas they come from: 2 attached and 2 activated match
  // even if there are 4 areas.
  return AttachedAreas() == ActivatedAreas();
}

void FixManager::CheckActivations() {
  // The condition groups as (manager and RequireMaxActivations), so a missing manager falls to the
  // looser test against the attached count.
  bool met = assemblyManager && assemblyManager->RequireMaxActivations ? ActivatedAll()
                                                                       : ActivatedAllAttachments();
  if (!met) {
    OnActivation.Invoke();
    return;
  }
  if (assemblyManager) assemblyManager->InitFinishStage();
  OnAllActivated.Invoke();
}

void FixManager::HintFreeDropAreas() {
  for (auto& area : DropAreas) {
    if (area && !area->HasAttachment && area->hintEffect) area->hintEffect->DoAction();
  }
}

void FixManager::HintAttachedDraggables() {
  for (auto& area : ActivationAreas) {
    // Areas already activated are passed over, so only parts still waiting for the tool bounce.
    if (!area || area->hasActivation || !area->DropArea) continue;
    for (auto& part : area->DropArea->CurrentDraggables) {
      if (!part) continue;
      if (auto* bounce = part->gameObject().GetComponent<HintBounce>()) bounce->DoAction();
    }
  }
}

}  // namespace velbrook::hoistling
