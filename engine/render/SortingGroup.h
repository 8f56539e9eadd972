#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// Sorts every renderer below it as one unit: the group takes its place among other renderers by
// its own layer, order and depth, and its members keep their order inside it.
class SortingGroup : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  static void Describe(TypeDescriber<SortingGroup>& d);
};

}  // namespace velbrook::engine
