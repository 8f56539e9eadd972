#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// Stacks its active children from its top edge down, in sibling order, `spacing` apart, so a
// list that gains, loses or reorders lines needs no positions of its own. Each child keeps its
// x; children should be anchored to the top. Runs late in the frame, before the canvases draw.
class VerticalLayoutGroup : public Behaviour {
 public:
  float paddingTop = 0;
  float spacing = 0;

  void OnLateUpdate() override { Arrange(); }
  void Arrange();
  static void Describe(TypeDescriber<VerticalLayoutGroup>& d);
};

}  // namespace velbrook::engine
