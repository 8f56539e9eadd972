/*
 * Registers the sorting layer name and order with the reflection system, on top of what Behaviour
 * describes.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void SortingGroup::Describe(TypeDescriber<SortingGroup>& d) {
  d.Base<Behaviour>()
      .Field("sortingLayerName", &SortingGroup::sortingLayerName)
      .Field("sortingOrder", &SortingGroup::sortingOrder);
}

}  // namespace velbrook::engine
