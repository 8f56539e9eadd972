/*
 * Maps episode numbers to the per-episode lists and describes the record's fields for reflection.
 * CollectibleSaveFile uses both: the lookups when it repairs, the description when it converts to
 * and from JSON.
 */
#include "game/collectibles/CollectibleSaveHolder.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

// The pointer leads into this holder, so edits through it change the record, and it must not
// outlive the holder.
std::vector<std::string>* CollectibleSaveHolder::collectedList(int episode) {
  switch (episode) {
    case 1:
      return &collectedLists_ep1;
    case 2:
      return &collectedLists_ep2;
    case 3:
      return &collectedLists_ep3;
    case 4:
      return &collectedLists_ep4;
    default:
      return nullptr;
  }
}

// The cast selects the non-const overload; without it this would call itself forever. That
// overload just takes an address, so nothing is modified.
const std::vector<std::string>* CollectibleSaveHolder::collectedList(int episode) const {
  return const_cast<CollectibleSaveHolder*>(this)->collectedList(episode);
}

std::vector<int>* CollectibleSaveHolder::integersList(int episode) {
  switch (episode) {
    case 1:
      return &collectible_Integers_ep1;
    case 2:
      return &collectible_Integers_ep2;
    case 3:
      return &collectible_Integers_ep3;
    case 4:
      return &collectible_Integers_ep4;
    default:
      return nullptr;
  }
}

void CollectibleSaveHolder::Describe(TypeDescriber<CollectibleSaveHolder>& d) {
  using H = CollectibleSaveHolder;
  // These names are the JSON keys, and must match those in CollectibleSaveFile.cpp for the shape
  // check to cover them.
  d.Field("collectedLists_ep1", &H::collectedLists_ep1)
      .Field("collectedLists_ep2", &H::collectedLists_ep2)
      .Field("collectedLists_ep3", &H::collectedLists_ep3)
      .Field("collectedLists_ep4", &H::collectedLists_ep4)
      .Field("levelsWithItems", &H::levelsWithItems)
      .Field("levelItemData_levelName", &H::levelItemData_levelName)
      .Field("levelItemData_collectible", &H::levelItemData_collectible)
      .Field("collectible_Integers_ep1", &H::collectible_Integers_ep1)
      .Field("collectible_Integers_ep2", &H::collectible_Integers_ep2)
      .Field("collectible_Integers_ep3", &H::collectible_Integers_ep3)
      .Field("collectible_Integers_ep4", &H::collectible_Integers_ep4);
}

}  // namespace velbrook::hoistling
