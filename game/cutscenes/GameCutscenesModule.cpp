/*
 * Makes the cutscene kinds known to the engine in one call. Components go to the registrar passed
 * in, while tracks go to the static TrackRegistry, each paired with the clip asset class it uses.
 */
#include "game/cutscenes/GameCutscenesModule.h"

#include "engine/core/reflection/Registrar.h"
#include "engine/sequencer/TrackRegistry.h"
#include "game/cutscenes/AdvancedAnimationTrack.h"
#include "game/cutscenes/AudioManagerTrack.h"
#include "game/cutscenes/ControlStateTrack.h"
#include "game/cutscenes/CutsceneBars.h"
#include "game/cutscenes/CutsceneBarsTrack.h"
#include "game/cutscenes/LevelControlTrack.h"
#include "game/cutscenes/LookAtTrack.h"
#include "game/cutscenes/NewAudioTrack.h"
#include "game/cutscenes/OverrideSkipSpeed.h"
#include "game/cutscenes/PathFollowAsset.h"
#include "game/cutscenes/PathReset_Asset.h"
#include "game/cutscenes/RuntimeMuter.h"
#include "game/cutscenes/SkipButton.h"
#include "game/cutscenes/StopOtherTimelines.h"
#include "game/cutscenes/TimelineSceneManager.h"
#include "game/cutscenes/TransformerParent.h"
#include "game/cutscenes/TransformerTrack.h"

namespace velbrook::hoistling {

void RegisterGameCutscenesModule(::velbrook::engine::Registrar& r) {
  // Clip behaviours such as ControlStateBehaviour don't appear in this list; they are tied in
  // through the clip assets registered with the tracks below.
  r.Type<CutsceneBars>();
  r.Type<OverrideSkipSpeed>();
  r.Type<RuntimeMuter>();
  r.Type<SkipButton>();
  r.Type<StopOtherTimelines>();
  r.Type<TimelineSceneManager>();
  r.Type<TransformerParent>();
  // This track has no clip class of its own and takes the engine's animation asset.
  engine::TrackRegistry::Register<AdvancedAnimationTrack, engine::AnimationPlayableAsset>();
  engine::TrackRegistry::Register<AudioManagerTrack, AudioManagerClip>();
  // The pair has to fit the track's mixer: ControlStateMixer looks for a ControlStateBehaviour in
  // its inputs and skips an input without one.
  engine::TrackRegistry::Register<ControlStateTrack, ControlStateClip>();
  engine::TrackRegistry::Register<CutsceneBarsTrack, CutsceneBarsClip>();
  engine::TrackRegistry::Register<LevelControlTrack, LevelControlClip>();
  engine::TrackRegistry::Register<LookAtTrack, LookAtClip>();
  engine::TrackRegistry::Register<NewAudioTrack, NewAudioClip>();
  engine::TrackRegistry::Register<PathFollowTrack, PathFollowAsset>();
  engine::TrackRegistry::Register<PathReset_Track, PathReset_Asset>();
  engine::TrackRegistry::Register<TransformerTrack, TransformerClip>();
}

}  // namespace velbrook::hoistling
