#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class LegacyAnimation;
}

namespace velbrook::hoistling {

class Draggable;
class DraggableTrigger;

// The screwdriver of the robot workshop: each touch of a screwed ball turns its screw a step.
class ScrewdriverAuto : public engine::Behaviour {
 public:
  engine::Ref<Draggable> draggable;
  engine::Ref<engine::LegacyAnimation> screwdriverAnim;
  bool done = false;

  void DoScrewAnimation(DraggableTrigger* ball);
  void HideScrewdriver();

  static void Describe(engine::TypeDescriber<ScrewdriverAuto>& d);
};

}  // namespace velbrook::hoistling
