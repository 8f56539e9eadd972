#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class SortingGroup;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Lets animation clips drive a sorting group: its order (a float, as curves are) and its
// sorting layer by index (below 0: left as it is).
class AnimatableSortingGroup : public Behaviour {
 public:
  Ref<SortingGroup> sr;
  float orderInLayer = 0;
  int sortingLayerNumber = -1;

  void OnStart() override;
  void OnUpdate() override;
  static void Describe(TypeDescriber<AnimatableSortingGroup>& d);
};

}  // namespace velbrook::hoistling
