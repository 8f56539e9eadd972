#pragma once

#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::hoistling {

// Hides the cutscene bars when the clip first runs (a clip that would show them does nothing).
//   { "type": "CutsceneBarsTrack", "clips": [ { "start": 0, "duration": 1, "showBars": false,
//     "instant": true } ] }
class CutsceneBarsBehaviour : public engine::PlayableBehaviour {
 public:
  bool showBars = false;
  bool instant = false;
  bool clipPlayed = false;

  void ProcessFrame(engine::Playable& playable, const engine::FrameData& info,
                    engine::Object* playerData) override;
  static void Describe(engine::TypeDescriber<CutsceneBarsBehaviour>& d);
};

class CutsceneBarsClip : public engine::TemplateClip<CutsceneBarsBehaviour> {};

class CutsceneBarsTrack : public engine::TrackAsset {};

}  // namespace velbrook::hoistling
