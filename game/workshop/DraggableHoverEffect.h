#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// What a joint ball shows while something it may join is under it.
class DraggableHoverEffect : public engine::Behaviour {
 public:
  virtual void HoverShow() = 0;
  virtual void HoverHide() = 0;

  static void Describe(engine::TypeDescriber<DraggableHoverEffect>& d);
};

}  // namespace velbrook::hoistling
