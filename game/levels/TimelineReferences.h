#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class VirtualCamera;
}

namespace velbrook::hoistling {

// The level objects a level's cutscenes work on, named in one place next to them. It has no
// behaviour of its own; the win cutscene's controller reads it.
class TimelineReferences : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::GameObject> logic;
  engine::Ref<engine::GameObject> characters;
  engine::Ref<engine::GameObject> graphic;
  engine::Ref<engine::GameObject> Colliders;
  engine::Ref<engine::GameObject> BlockerHolder;
  std::vector<engine::Ref<engine::GameObject>> Moveable_Crates;
  engine::Ref<engine::VirtualCamera> startPos;
  engine::Ref<engine::VirtualCamera> end_CM_vcam1;
  engine::Ref<engine::Transform> CM_vcam1;
  engine::Ref<engine::Transform> endPos;

  static void Describe(engine::TypeDescriber<TimelineReferences>& d);
};

}  // namespace velbrook::hoistling
