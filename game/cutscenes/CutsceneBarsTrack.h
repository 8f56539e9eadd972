#pragma once

#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Hides the cutscene bars when the clip first runs (a clip that would show them does nothing).
//   { "type": "CutsceneBarsTrack", "clips": [ { "start": 0, "duration": 1, "showBars": false,
//     "instant": true } ] }
class CutsceneBarsBehaviour : public PlayableBehaviour {
 public:
  bool showBars = false;
  bool instant = false;
  bool clipPlayed = false;

  void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) override;
  static void Describe(TypeDescriber<CutsceneBarsBehaviour>& d);
};

class CutsceneBarsClip : public TemplateClip<CutsceneBarsBehaviour> {};

class CutsceneBarsTrack : public TrackAsset {};

}  // namespace velbrook::hoistling
