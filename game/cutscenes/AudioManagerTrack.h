#pragma once

#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// A track kind that older cutscenes still carry; its clips do nothing.
class AudioManagerBehaviour : public PlayableBehaviour {};

class AudioManagerClip : public TemplateClip<AudioManagerBehaviour> {};

class AudioManagerTrack : public TrackAsset {};

}  // namespace velbrook::hoistling
