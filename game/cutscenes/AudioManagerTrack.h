#pragma once

#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::hoistling {

// A track kind that older cutscenes still carry; its clips do nothing.
class AudioManagerBehaviour : public engine::PlayableBehaviour {};

class AudioManagerClip : public engine::TemplateClip<AudioManagerBehaviour> {};

class AudioManagerTrack : public engine::TrackAsset {};

}  // namespace velbrook::hoistling
