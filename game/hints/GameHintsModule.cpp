/*
 * Registers the hint components and the data structs they use with the engine's registrar, one
 * line per type. DelayedHint and HintActionGroup are plain structs without a Behaviour base,
 * listed beside HintActionStep, which holds the groups. HintActionBase is left out: it is
 * abstract, so no object of it can be created, and cues such as HintBounce name it as their base
 * in their own Describe.
 */
#include "game/hints/GameHintsModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/hints/FastForwardVideo.h"
#include "game/hints/HintActionStep.h"
#include "game/hints/HintAnimation.h"
#include "game/hints/HintBounce.h"
#include "game/hints/HintButton.h"
#include "game/hints/HintDrawArrow.h"
#include "game/hints/HintEventAction.h"
#include "game/hints/HintEventIdle.h"
#include "game/hints/HintHelp.h"
#include "game/hints/HintHook.h"
#include "game/hints/HintInteractableIdle.h"
#include "game/hints/HintManager.h"
#include "game/hints/HintMovableCollider.h"
#include "game/hints/HintPresenter.h"
#include "game/hints/HintRotate.h"
#include "game/hints/HintSpeak.h"
#include "game/hints/HintTimeline.h"
#include "game/hints/PlatformVideo.h"
#include "game/hints/VideoPresenter.h"

namespace velbrook::hoistling {

void RegisterGameHintsModule(::velbrook::engine::Registrar& r) {
  r.Type<FastForwardVideo>();
  r.Type<DelayedHint>();
  r.Type<HintActionGroup>();
  r.Type<HintActionStep>();
  r.Type<HintAnimation>();
  r.Type<HintBounce>();
  r.Type<HintButton>();
  r.Type<HintDrawArrow>();
  r.Type<HintEventAction>();
  r.Type<HintEventIdle>();
  r.Type<HintHelp>();
  r.Type<HintHook>();
  r.Type<HintInteractableIdle>();
  r.Type<HintManager>();
  r.Type<HintMovableCollider>();
  r.Type<VideoHint>();
  r.Type<HintPresenter>();
  r.Type<HintRotate>();
  r.Type<HintSpeak>();
  r.Type<HintTimeline>();
  r.Type<PlatformVideo>();
  r.Type<VideoPresenter>();
}

}  // namespace velbrook::hoistling
