#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

class TimelineReferences;

// Clears the way for the closing cutscene: hides the level's colliders and blockers, and its
// background, when the cutscene asks.
class WinTimelineController : public Behaviour {
 public:
  Ref<TimelineReferences> timelineReferences;
  Ref<GameObject> background;
  Ref<GameObject> Colliders;
  Ref<GameObject> BlockerHolder;

  void DeactivateColliderBlocker();
  void DeactivateBackground();

  void OnStart() override;
  static void Describe(TypeDescriber<WinTimelineController>& d);
};

}  // namespace velbrook::hoistling
