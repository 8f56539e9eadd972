/*
 * Hands the workshop's component types to the engine's registrar in a single function. Classes
 * such as DropAreaTrigger list their own fields and methods in a static Describe, so only type
 * names appear here and a change to a class's members needs no edit in this list.
 */
#include "game/workshop/GameWorkshopModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/workshop/ActivationAreaTrigger.h"
#include "game/workshop/AssemblyItemManager.h"
#include "game/workshop/AssemblyManager.h"
#include "game/workshop/AssemblySaver.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DraggableActivationTrigger.h"
#include "game/workshop/DraggableEffect.h"
#include "game/workshop/DraggableHoverEffect.h"
#include "game/workshop/DraggableHoverEffect_Outline.h"
#include "game/workshop/DraggableTrigger.h"
#include "game/workshop/DropAreaTrigger.h"
#include "game/workshop/FinishManager.h"
#include "game/workshop/FixManager.h"
#include "game/workshop/FlipTrigger.h"
#include "game/workshop/GlueGunEffect.h"
#include "game/workshop/Hammer.h"
#include "game/workshop/HammerAuto.h"
#include "game/workshop/HammerManager.h"
#include "game/workshop/HammerNail.h"
#include "game/workshop/Pile.h"
#include "game/workshop/PileFillLoader.h"
#include "game/workshop/PileManager.h"
#include "game/workshop/ScrewdriverAuto.h"
#include "game/workshop/ScrewdriverManager.h"
#include "game/workshop/Solder.h"
#include "game/workshop/SolderArea.h"
#include "game/workshop/SolderManager.h"
#include "game/workshop/ToolActivatorButton.h"
#include "game/workshop/ToolTilter.h"

namespace velbrook::hoistling {

// A new component needs both its header above and a line here. The lines are kept in alphabetical
// order by class name, which makes a missing or doubled entry easy to spot; no call uses the
// result of another.
void RegisterGameWorkshopModule(::velbrook::engine::Registrar& r) {
  r.Type<ActivationAreaTrigger>();
  r.Type<AssemblyItemManager>();
  r.Type<AssemblyManager>();
  r.Type<AssemblySaver>();
  r.Type<Draggable>();
  r.Type<DraggableActivationTrigger>();
  r.Type<DraggableEffect>();
  // The outline effect is listed without its base class DraggableHoverEffect, whose header is
  // included as well. DraggableTrigger refers to the effect through that base.
  r.Type<DraggableHoverEffect_Outline>();
  r.Type<DraggableTrigger>();
  r.Type<DropAreaTrigger>();
  r.Type<FinishManager>();
  r.Type<FixManager>();
  r.Type<FlipTrigger>();
  r.Type<GlueGunEffect>();
  r.Type<Hammer>();
  r.Type<HammerAuto>();
  r.Type<HammerManager>();
  r.Type<HammerNail>();
  r.Type<Pile>();
  r.Type<PileFillLoader>();
  r.Type<PileManager>();
  r.Type<ScrewdriverAuto>();
  r.Type<ScrewdriverManager>();
  r.Type<Solder>();
  r.Type<SolderArea>();
  r.Type<SolderManager>();
  r.Type<ToolActivatorButton>();
  r.Type<ToolTilter>();
}

}  // namespace velbrook::hoistling
