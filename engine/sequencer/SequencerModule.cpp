/*
 * Makes the sequencer known to the engine: the director and signal types, the system that advances
 * directors, the loader for timeline files, and the track kinds that timeline JSON can name, most
 * of them paired with their clip type.
 */
#include "engine/sequencer/SequencerModule.h"

#include "engine/core/reflection/Registrar.h"
#include "engine/sequencer/ActivationTrack.h"
#include "engine/sequencer/AnimationTrack.h"
#include "engine/sequencer/AudioTrack.h"
#include "engine/sequencer/CameraTrack.h"
#include "engine/sequencer/GroupTrack.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/SequencerSystem.h"
#include "engine/sequencer/SignalAsset.h"
#include "engine/sequencer/SignalReceiver.h"
#include "engine/sequencer/SignalTrack.h"
#include "engine/sequencer/TimelineAsset.h"
#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {

void RegisterSequencerModule(Registrar& r) {
  r.Type<PlayableDirector>();
  r.Type<SignalAsset>();
  r.Type<SignalReceiver>();
  r.System<SequencerSystem>(300);
  TimelineAsset::RegisterLoading();
  TrackRegistry::Register<ActivationTrack, ActivationClip>();
  TrackRegistry::Register<AnimationTrack, AnimationPlayableAsset>();
  TrackRegistry::Register<AudioTrack, AudioPlayableAsset>();
  TrackRegistry::Register<CameraTrack, CameraShotAsset>();
  // Registered without a clip type: groups only hold other tracks, and signal tracks carry only
  // markers.
  TrackRegistry::Register<GroupTrack>();
  TrackRegistry::Register<SignalTrack>();
}

}  // namespace velbrook::engine
