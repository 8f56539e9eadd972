#include "game/cutscenes/AdvancedAnimationTrack.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

VELBROOK_TRACK(AdvancedAnimationTrack, AnimationPlayableAsset)

}  // namespace velbrook::hoistling
