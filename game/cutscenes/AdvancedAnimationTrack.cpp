/*
 * Registers the track type with AnimationPlayableAsset as its clip type.
 */
#include "game/cutscenes/AdvancedAnimationTrack.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::hoistling {

VELBROOK_TRACK(AdvancedAnimationTrack, AnimationPlayableAsset)

}  // namespace velbrook::hoistling
