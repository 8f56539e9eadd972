#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {
class AudioClip;
class AudioSource;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

class LocalizedSound;

// A spoken line in the current language, played on a speech voice of the audio manager while
// the clip is under the play head, from the clip's local time (so a clip may start inside its
// sound) and at the clip's blend weight.
//   { "type": "NewAudioTrack", "clips": [ { "start": 1, "duration": 3,
//     "localizedSound": "asset:speech/intro_hello", "volume": 1 } ] }
class NewAudioBehaviour : public PlayableBehaviour {
 public:
  float volume = 1;
  std::shared_ptr<LocalizedSound> localizedSound;
  std::shared_ptr<AudioClip> clip;
  Ref<AudioSource> currentDialogSource;

  NewAudioBehaviour() = default;
  // A copy holds no voice of its own.
  NewAudioBehaviour(const NewAudioBehaviour& other);

  void OnBehaviourPlay(Playable& playable, const FrameData& info) override;
  void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) override;
  void OnBehaviourPause(Playable& playable, const FrameData& info) override;
  void OnGraphStop(Playable& playable) override;
  static void Describe(TypeDescriber<NewAudioBehaviour>& d);

 private:
  void ReleaseVoice();
};

class NewAudioClip : public TemplateClip<NewAudioBehaviour> {};

class NewAudioTrack : public TrackAsset {
 public:
  std::unique_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph, GameObject& owner,
                                                      int inputCount) override;
};

// The clips play their own voices; the mixer only completes the track kind.
class NewAudioClipMixer : public PlayableBehaviour {};

}  // namespace velbrook::hoistling
