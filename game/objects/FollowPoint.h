#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Marks a child of a FollowPoints chain as one of its points.
class FollowPoint : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescriber<FollowPoint>& d);
};

}  // namespace velbrook::hoistling
