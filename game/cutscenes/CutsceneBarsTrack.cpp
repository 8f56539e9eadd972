/*
 * Passes a clip's wish to hide the bars on to the CutsceneBars singleton, once.
 */
#include "game/cutscenes/CutsceneBarsTrack.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/TrackRegistry.h"
#include "game/cutscenes/CutsceneBars.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CutsceneBarsBehaviour::Describe(TypeDescriber<CutsceneBarsBehaviour>& d) {
  d.Field("showBars", &CutsceneBarsBehaviour::showBars)
      .Field("instant", &CutsceneBarsBehaviour::instant);
}

void CutsceneBarsBehaviour::ProcessFrame(Playable&, const FrameData&, Object*) {
  if (clipPlayed) return;
  CutsceneBars* bars = CutsceneBars::Instance();
  // Leaves before clipPlayed is set, so a clip that runs while there are no bars tries again on
  // its next frame.
  if (!bars) return;
  clipPlayed = true;
  if (!showBars) bars->Hide(instant);
}

}  // namespace velbrook::hoistling
