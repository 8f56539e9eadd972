/*
 * Copies three object references out of a TimelineReferences when it starts, and switches those
 * objects inactive through two methods registered by name in Describe. OnStart has to run before
 * either method, or they find the refs as the scene data left them.
 */
#include "game/levels/WinTimelineController.h"

#include "engine/core/reflection/Reflection.h"
#include "game/levels/TimelineReferences.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void WinTimelineController::Describe(TypeDescriber<WinTimelineController>& d) {
  d.Base<Behaviour>()
      .Field("timelineReferences", &WinTimelineController::timelineReferences)
      .Method("DeactivateColliderBlocker", &WinTimelineController::DeactivateColliderBlocker)
      .Method("DeactivateBackground", &WinTimelineController::DeactivateBackground);
}

void WinTimelineController::OnStart() {
  TimelineReferences* references = timelineReferences.get();
  if (!references) return;
  background = references->background;
  Colliders = references->Colliders;
  BlockerHolder = references->BlockerHolder;
}

void WinTimelineController::DeactivateColliderBlocker() {
  // Each ref is checked by itself, so a level without one of the two objects still gets the other
  // one hidden.
  if (Colliders) Colliders->SetActive(false);
  if (BlockerHolder) BlockerHolder->SetActive(false);
}

void WinTimelineController::DeactivateBackground() {
  if (background) background->SetActive(false);
}

}  // namespace velbrook::hoistling
