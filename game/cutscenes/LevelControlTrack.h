#pragma once

#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Loads a level when the clip starts during playback: the next one, or a level of the current
// episode by index.
//   { "type": "LevelControlTrack", "clips": [ { "start": 3, "duration": 0.5, "nextLevel": true } ]
//   }
class LevelControlBehaviour : public PlayableBehaviour {
 public:
  bool nextLevel = false;
  int level = 0;

  void OnBehaviourPlay(Playable& playable, const FrameData& info) override;
  static void Describe(TypeDescriber<LevelControlBehaviour>& d);
};

class LevelControlClip : public TemplateClip<LevelControlBehaviour> {};

class LevelControlTrack : public TrackAsset {};

}  // namespace velbrook::hoistling
