/*
 * Picks what a bound character's eyes look at, once for each run of a clip. The first ProcessFrame
 * that receives an EyesLookAt chooses the target and keeps the eyes; later frames do nothing. A
 * pause or graph stop goes through Release, which clears the timeline target and readies the clip
 * for another run.
 */
#include "game/cutscenes/LookAtTrack.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/BindingRef.h"
#include "engine/sequencer/Playable.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TrackRegistry.h"
#include "game/presentation/EyesLookAt.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LookAtBehaviour::Describe(TypeDescriber<LookAtBehaviour>& d) {
  d.Field("tempTargetTrans", &LookAtBehaviour::tempTargetTrans)
      .Field("tempTargetName", &LookAtBehaviour::tempTargetName);
}

void LookAtBehaviour::ProcessFrame(Playable& playable, const FrameData&, Object* playerData) {
  if (clipPlayed) return;
  EyesLookAt* eyes = BindingAs<EyesLookAt>(playerData);
  // The clip is not yet marked as played here, so a later frame that brings eyes can still apply
  // the target.
  if (!eyes) return;
  clipPlayed = true;
  eyesLookAt = eyes;
  // The resolved reference wins over the name, which is only looked up when this yields nothing.
  if (Transform* target = tempTargetTrans.Resolve(playable.graph())) {
    eyes->SetTimelineTempLookAtTarget(target);
    return;
  }
  if (tempTargetName.empty()) {
    eyes->ClearTimelineTempLookAtTarget();
    return;
  }
  LookAtNamed(*eyes);
}

void LookAtBehaviour::LookAtNamed(EyesLookAt& eyes) const {
  if (GameObject* target = GameObject::Find(tempTargetName)) {
    eyes.SetTempLookAtTarget(&target->transform());
    return;
  }
  eyes.ClearTempLookAtTarget();
  Log::Warning("tempTarget object with name: '" + tempTargetName +
               "' could not be found, make sure it is active and spelled correctly :)");
}

void LookAtBehaviour::OnBehaviourPause(Playable&, const FrameData&) {
  Release();
}

void LookAtBehaviour::OnGraphStop(Playable&) {
  Release();
}

void LookAtBehaviour::Release() {
  // Null when no frame ever delivered eyes, so there is nothing to clear.
  if (eyesLookAt) eyesLookAt->ClearTimelineTempLookAtTarget();
  clipPlayed = false;
}

}  // namespace velbrook::hoistling
