/*
 * Registers a component that adds no fields to its Behaviour base.
 */
#include "game/objects/FollowPoint.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

void FollowPoint::Describe(engine::TypeDescriber<FollowPoint>& d) {
  d.Base<engine::Behaviour>();
}

}  // namespace velbrook::hoistling
