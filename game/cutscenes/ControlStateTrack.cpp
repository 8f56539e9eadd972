/*
 * Applies a control state to the object bound to the track, once per clip, and can return it to
 * Normal when the clip ends. The clip behaviour handles clips that get a frame of their own, while
 * the mixer catches those whose end has passed with ClipPlayed still false. CreateTrackMixer
 * prepares this by storing each clip's end in its behaviour template, as EndTime is what the mixer
 * compares with the root time.
 */
#include "game/cutscenes/ControlStateTrack.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/Playable.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TimelineClip.h"
#include "engine/sequencer/TrackRegistry.h"
#include "game/cutscenes/StaticTrackMuter.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ControlStateBehaviour::Describe(TypeDescriber<ControlStateBehaviour>& d) {
  d.Field("controlState", &ControlStateBehaviour::controlState)
      .Field("stayInState", &ControlStateBehaviour::stayInState)
      .Field("muteTrackNames", &ControlStateBehaviour::muteTrackNames);
}

void ControlStateBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
  ClipPlayed = false;
}

void ControlStateBehaviour::ProcessFrame(Playable& playable, const FrameData&, Object* playerData) {
  if (ClipPlayed) return;
  EnsureCorrectState(playable, playerData);
}

void ControlStateBehaviour::EnsureCorrectState(Playable& playable, Object* playerData) {
  // Set before the binding is checked, so a binding without a control state is warned about once
  // per play and not on each frame.
  ClipPlayed = true;
  controller = nullptr;
  if (!playerData) return;
  // The track may be bound to a game object that carries the control state on a component, or
  // directly to an object that implements it.
  if (auto* object = dynamic_cast<GameObject*>(playerData)) {
    controller = object->GetComponent<IControlState>();
  } else {
    controller = dynamic_cast<IControlState*>(playerData);
  }
  IControlState* target = controller.get();
  if (!target) {
    Log::Warningf("ControlStateTrack \"{}\" is bound to \"{}\", which has no control state",
                  playable.track()->name(), playerData->name());
    return;
  }
  target->SetControlState(controlState);
  if (controlState == ControlState::Normal)
    StaticTrackMuter::Mute(playable.graph().director(), muteTrackNames);
}

void ControlStateBehaviour::OnBehaviourPause(Playable&, const FrameData&) {
  if (!stayInState) ReturnToNormal();
}

void ControlStateBehaviour::ReturnToNormal() {
  // Until a state has been applied, or when the binding had no control state, controller is null
  // and nothing is reset.
  if (IControlState* target = controller.get()) target->SetControlState(ControlState::Normal);
}

std::unique_ptr<PlayableBehaviour> ControlStateTrack::CreateTrackMixer(PlayableGraph&, GameObject&,
                                                                       int) {
  for (const auto& clip : clips()) {
    if (auto* asset = clip->GetAsset<ControlStateClip>())
      asset->behaviourTemplate.EndTime = clip->end();
  }
  return std::make_unique<ControlStateMixer>();
}

void ControlStateMixer::ProcessFrame(Playable& playable, const FrameData&, Object* playerData) {
  const double rootTime = playable.graph().rootTime();
  // A loop started a new pass: every clip applies again.
  const bool newPass = rootTime < lastRootTime_;
  lastRootTime_ = rootTime;
  for (int i = 0; i < playable.inputCount(); ++i) {
    Playable& input = playable.GetInput(i);
    auto* clip = input.GetBehaviour<ControlStateBehaviour>();
    if (!clip) continue;
    if (newPass) clip->ClipPlayed = false;
    // Take an unplayed clip from 2 to 3. At root time 2.5, or at exactly 3, it is left to its own
    // ProcessFrame; if the time jumps from 1.9 to 3.4, it is applied here.
    if (clip->ClipPlayed || rootTime <= clip->EndTime) continue;
    Log::Warning(
        "A controlstate clip was jumped over, but has been saved by EnsureCorrectState(), "
        "consider making the clip longer");
    // Also sets ClipPlayed, so a skipped clip is caught up once and not again on the following
    // frames.
    clip->EnsureCorrectState(input, playerData);
    // Its end has passed too, so it ends as a played clip would have.
    if (!clip->stayInState) clip->ReturnToNormal();
  }
}

}  // namespace velbrook::hoistling
