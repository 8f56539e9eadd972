#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class TimelineReferences;

// Clears the way for the closing cutscene: hides the level's colliders and blockers, and its
// background, when the cutscene asks.
class WinTimelineController : public engine::Behaviour {
 public:
  engine::Ref<TimelineReferences> timelineReferences;
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::GameObject> Colliders;
  engine::Ref<engine::GameObject> BlockerHolder;

  void DeactivateColliderBlocker();
  void DeactivateBackground();

  void OnStart() override;
  static void Describe(engine::TypeDescriber<WinTimelineController>& d);
};

}  // namespace velbrook::hoistling
