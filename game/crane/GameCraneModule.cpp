/*
 * Makes the crane's types known to the engine's registrar, one Type call for each. Every
 * registered type comes from its own header included above, so a new one needs both an include and
 * a line in the function. The calls stand in alphabetical order, and interfaces such as
 * ICraneGrabable are not registered here.
 */
#include "game/crane/GameCraneModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/crane/CraneArmAudio.h"
#include "game/crane/CraneArmFitter.h"
#include "game/crane/CraneConfig.h"
#include "game/crane/CraneController.h"
#include "game/crane/CraneOverExtender.h"
#include "game/crane/CranePointController.h"
#include "game/crane/CraneRope.h"
#include "game/crane/CraneRopePhysicsModifier.h"
#include "game/crane/CraneRopeTool.h"
#include "game/crane/LevelCraneMover.h"
#include "game/crane/LockCraneTool.h"
#include "game/crane/RopeLineBendable.h"
#include "game/crane/RopeLineRender.h"

namespace velbrook::hoistling {

void RegisterGameCraneModule(::velbrook::engine::Registrar& r) {
  r.Type<CraneArmAudio>();
  r.Type<CraneArmFitter>();
  r.Type<CraneConfig>();
  r.Type<CraneController>();
  r.Type<CraneOverExtender>();
  r.Type<CranePointController>();
  r.Type<CraneRope>();
  r.Type<CraneRopePhysicsModifier>();
  r.Type<CraneRopeTool>();
  r.Type<LevelCraneMover>();
  r.Type<LockCraneTool>();
  r.Type<RopeLineBendable>();
  r.Type<RopeLineRender>();
}

}  // namespace velbrook::hoistling
