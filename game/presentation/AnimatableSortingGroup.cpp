/*
 * Copies two animatable fields onto a SortingGroup in each update. OnStart finds the group and
 * takes over its order, and OnUpdate then overwrites the group, so other code must change the
 * fields here rather than the group.
 */
#include "game/presentation/AnimatableSortingGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SortingGroup.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AnimatableSortingGroup::Describe(TypeDescriber<AnimatableSortingGroup>& d) {
  d.Base<Behaviour>()
      .Field("sr", &AnimatableSortingGroup::sr)
      .Field("orderInLayer", &AnimatableSortingGroup::orderInLayer)
      .Field("sortingLayerNumber", &AnimatableSortingGroup::sortingLayerNumber);
}

void AnimatableSortingGroup::OnStart() {
  if (!sr) sr = gameObject().GetComponent<SortingGroup>();
  // Without this the first update would replace the authored order with the field's own value.
  if (sr) orderInLayer = float(sr->sortingOrder);
}

void AnimatableSortingGroup::OnUpdate() {
  if (!sr) return;
  if (sortingLayerNumber >= 0) {
    const auto& layers = Engine::Current().project().sortingLayers();
    // An index past the end picks the last layer: with 4 layers, 9 becomes 3.
    if (!layers.empty())
      sr->sortingLayerName = layers[std::min(size_t(sortingLayerNumber), layers.size() - 1)];
  }
  // The cast drops the fraction, so 2.9 gives order 2.
  sr->sortingOrder = static_cast<int>(orderInLayer);
}

}  // namespace velbrook::hoistling
