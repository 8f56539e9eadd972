/*
 * Reacts when a collider tagged as an activator enters or leaves, working on the ball in dT. A
 * plain ball is attached at once, while a nailscrew ball is handed to the screwdriver that touched
 * it.
 */
#include "game/workshop/DraggableActivationTrigger.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/workshop/DraggableTrigger.h"
#include "game/workshop/ScrewdriverAuto.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
bool IsActivator(const Collider2D& c) {
  return c.gameObject().CompareTag("AssemblyActivator");
}
}  // namespace

void DraggableActivationTrigger::Describe(TypeDescriber<DraggableActivationTrigger>& d) {
  d.Base<Behaviour>().Field("dT", &DraggableActivationTrigger::dT);
}

void DraggableActivationTrigger::OnTriggerEnter(Collider2D& other) {
  if (!dT || !IsActivator(other) || !dT->IsActivatable() || dT->IsDecal) return;
  dT->ShowHover();
  if (!dT->nailscrew) {
    dT->Attach();
    return;
  }
  // The collider may sit on a child of the tool, hence the search upwards. If no screwdriver is
  // found, only the hover shows.
  if (auto* screwdriver = other.gameObject().GetComponentInParent<ScrewdriverAuto>())
    screwdriver->DoScrewAnimation(dT.get());
}

void DraggableActivationTrigger::OnTriggerExit(Collider2D& other) {
  if (dT && IsActivator(other)) dT->HideHover();
}

}  // namespace velbrook::hoistling
