#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class SortingGroup;
}

namespace velbrook::hoistling {

// Lets animation clips drive a sorting group: its order (a float, as curves are) and its
// sorting layer by index (below 0: left as it is).
class AnimatableSortingGroup : public engine::Behaviour {
 public:
  engine::Ref<engine::SortingGroup> sr;
  float orderInLayer = 0;
  int sortingLayerNumber = -1;

  void OnStart() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<AnimatableSortingGroup>& d);
};

}  // namespace velbrook::hoistling
