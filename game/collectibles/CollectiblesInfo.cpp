/*
 * Finds which episode's assembly an item belongs to from parallel flag lists, and describes the
 * asset's fields for reflection.
 */
#include "game/collectibles/CollectiblesInfo.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

int CollectiblesInfo::AssemblyEpisode(size_t index) const {
  const std::vector<int>* lists[] = {&PartOfAssembly_ep1, &PartOfAssembly_ep2, &PartOfAssembly_ep3,
                                     &PartOfAssembly_ep4};
  // A list too short for the index counts as holding 0, and any nonzero flag counts as set. With
  // flags 0, 1, 0, 1 for an item the answer is 2, as the search stops there.
  for (int e = 0; e < 4; ++e)
    if (index < lists[e]->size() && (*lists[e])[index] != 0) return e + 1;
  return 0;
}

void CollectiblesInfo::Describe(TypeDescriber<CollectiblesInfo>& d) {
  d.Base<DataAsset>()
      .Field("collectibleNames", &CollectiblesInfo::collectibleNames)
      .Field("PartOfAssembly_ep1", &CollectiblesInfo::PartOfAssembly_ep1)
      .Field("PartOfAssembly_ep2", &CollectiblesInfo::PartOfAssembly_ep2)
      .Field("PartOfAssembly_ep3", &CollectiblesInfo::PartOfAssembly_ep3)
      .Field("PartOfAssembly_ep4", &CollectiblesInfo::PartOfAssembly_ep4)
      .Field("image", &CollectiblesInfo::image);
}

}  // namespace velbrook::hoistling
