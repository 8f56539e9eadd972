/*
 * Registers a set of scene references by name, from the level's object groups to the start and end
 * positions and two virtual cameras, so that they can be reached through reflection; beyond that
 * it runs no logic.
 */
#include "game/levels/TimelineReferences.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void TimelineReferences::Describe(TypeDescriber<TimelineReferences>& d) {
  d.Base<Behaviour>()
      .Field("background", &TimelineReferences::background)
      .Field("logic", &TimelineReferences::logic)
      .Field("characters", &TimelineReferences::characters)
      .Field("graphic", &TimelineReferences::graphic)
      .Field("Colliders", &TimelineReferences::Colliders)
      .Field("BlockerHolder", &TimelineReferences::BlockerHolder)
      .Field("Moveable_Crates", &TimelineReferences::Moveable_Crates)
      .Field("startPos", &TimelineReferences::startPos)
      .Field("end_CM_vcam1", &TimelineReferences::end_CM_vcam1)
      .Field("CM_vcam1", &TimelineReferences::CM_vcam1)
      .Field("endPos", &TimelineReferences::endPos);
}

}  // namespace velbrook::hoistling
