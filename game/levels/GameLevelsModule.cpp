/*
 * Hands the component and data types of the level code to the engine's registrar. Each type is
 * named once, as a template argument, which is why their headers are included here, while this
 * module's own header only forward-declares the registrar.
 */
#include "game/levels/GameLevelsModule.h"

#include "engine/core/reflection/Registrar.h"
#include "game/levels/BackgroundFader.h"
#include "game/levels/CrossSceneHolder.h"
#include "game/levels/CrossSceneObject.h"
#include "game/levels/HideControllor.h"
#include "game/levels/KeepObjectAlive.h"
#include "game/levels/LevelLoadAmbience.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelObjectFlipper.h"
#include "game/levels/LevelObjectHolder.h"
#include "game/levels/LevelStartEvents.h"
#include "game/levels/LevelTransitionManager.h"
#include "game/levels/MouseholeExit.h"
#include "game/levels/NextLevelGetter.h"
#include "game/levels/SceneNameText.h"
#include "game/levels/SetupNextLevelBackground.h"
#include "game/levels/SetupNextLevelColor.h"
#include "game/levels/SimpleLevelLoader.h"
#include "game/levels/TimelineReferences.h"
#include "game/levels/WinTimelineController.h"
#include "game/levels/flippable/FlipUpDownBasic.h"
#include "game/levels/flippable/FlipUpDownHide.h"
#include "game/levels/flippable/FlipUpDownMove.h"
#include "game/levels/flippable/FlippableBackground.h"
#include "game/levels/flippable/FlippableBackgroundMenu.h"
#include "game/levels/flippable/FlippableCharacter.h"
#include "game/levels/flippable/FlippableDeactivator.h"
#include "game/levels/flippable/FlippableLevelObject.h"
#include "game/levels/flippable/FlippableMove.h"
#include "game/levels/flippable/FlippableZoom.h"

namespace velbrook::hoistling {

// A new kind needs its include above as well as a line here. IRigFollower and LevelDataLookup have
// no Describe and are not in the list.
void RegisterGameLevelsModule(::velbrook::engine::Registrar& r) {
  r.Type<BackgroundFader>();
  r.Type<CrossSceneObject>();
  r.Type<CrossSceneHolder>();
  r.Type<SceneNameText>();
  r.Type<KeepObjectAlive>();
  r.Type<LevelStartEvents>();
  r.Type<FlipUpDownBasic>();
  r.Type<FlipUpDownHide>();
  r.Type<FlipUpDownMove>();
  r.Type<FlippableBackground>();
  r.Type<FlippableBackgroundMenu>();
  r.Type<FlippableCharacter>();
  r.Type<FlippableDeactivator>();
  // The base class comes after kinds derived from it, such as FlipUpDownBasic, so the list does
  // not run from base to derived.
  r.Type<FlippableLevelObject>();
  r.Type<FlippableMove>();
  r.Type<FlippableZoom>();
  r.Type<HideControllor>();
  r.Type<LevelLoadAmbience>();
  r.Type<LevelLoader>();
  // Level has no include of its own above; its declaration comes in through one of the other
  // headers.
  r.Type<Level>();
  r.Type<LevelObjectFlipper>();
  // A data asset, which LevelDataLookup loads by scene name.
  r.Type<LevelObjectHolder>();
  r.Type<LevelTransitionManager>();
  r.Type<MouseholeExit>();
  r.Type<NextLevelGetter>();
  r.Type<SetupNextLevelBackground>();
  r.Type<SetupNextLevelColor>();
  r.Type<SimpleLevelLoader>();
  r.Type<TimelineReferences>();
  r.Type<WinTimelineController>();
}

}  // namespace velbrook::hoistling
