#pragma once

#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::hoistling {

// Loads a level when the clip starts during playback: the next one, or a level of the current
// episode by index.
//   { "type": "LevelControlTrack", "clips": [ { "start": 3, "duration": 0.5, "nextLevel": true } ]
//   }
class LevelControlBehaviour : public engine::PlayableBehaviour {
 public:
  bool nextLevel = false;
  int level = 0;

  void OnBehaviourPlay(engine::Playable& playable, const engine::FrameData& info) override;
  static void Describe(engine::TypeDescriber<LevelControlBehaviour>& d);
};

class LevelControlClip : public engine::TemplateClip<LevelControlBehaviour> {};

class LevelControlTrack : public engine::TrackAsset {};

}  // namespace velbrook::hoistling
