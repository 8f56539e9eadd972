/*
 * Sets the drop lock on the hook of the scene's crane, looking the crane up afresh on each call.
 * Nothing here clears the lock again.
 */
#include "game/crane/LockCraneTool.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/crane/CraneController.h"
#include "game/crane/CraneRopeTool.h"
#include "game/crane/SceneCrane.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LockCraneTool::Describe(TypeDescriber<LockCraneTool>& d) {
  d.Base<Behaviour>().Method("LockTool", &LockCraneTool::LockTool);
}

void LockCraneTool::LockTool() {
  CraneController* crane = FindSceneCrane(*this);
  // A crane without a hook tool counts as no crane: the call logs this object's path and changes
  // nothing.
  if (!crane || !crane->craneTool) {
    Log::Warningf("{} found no crane whose hook it could lock", gameObject().Path());
    return;
  }
  crane->craneTool->DropLocked = true;
}

}  // namespace velbrook::hoistling
