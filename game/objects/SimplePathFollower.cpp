/*
 * Each update moves the object to the point its path gives for `t`. It only reads `t`, never
 * advances it, and overwrites a position set elsewhere while leaving the rotation alone.
 */
#include "game/objects/SimplePathFollower.h"

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SimplePathFollower::Describe(TypeDescriber<SimplePathFollower>& d) {
  d.Base<Behaviour>()
      .Field("pathCreator", &SimplePathFollower::pathCreator)
      .Field("endOfPathInstruction", &SimplePathFollower::endOfPathInstruction)
      .Field("t", &SimplePathFollower::t);
}

void SimplePathFollower::OnUpdate() {
  if (!pathCreator) return;
  transform().SetPosition(pathCreator->GetPointAtTime(t, endOfPathInstruction));
}

}  // namespace velbrook::hoistling
