#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class VirtualCamera;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// The level objects a level's cutscenes work on, named in one place next to them. It has no
// behaviour of its own; the win cutscene's controller reads it.
class TimelineReferences : public Behaviour {
 public:
  Ref<GameObject> background;
  Ref<GameObject> logic;
  Ref<GameObject> characters;
  Ref<GameObject> graphic;
  Ref<GameObject> Colliders;
  Ref<GameObject> BlockerHolder;
  std::vector<Ref<GameObject>> Moveable_Crates;
  Ref<VirtualCamera> startPos;
  Ref<VirtualCamera> end_CM_vcam1;
  Ref<Transform> CM_vcam1;
  Ref<Transform> endPos;

  static void Describe(TypeDescriber<TimelineReferences>& d);
};

}  // namespace velbrook::hoistling
