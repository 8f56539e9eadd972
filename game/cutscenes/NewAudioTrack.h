#pragma once

#include <memory>

#include "engine/core/object/Ref.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {
class AudioClip;
class AudioSource;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LocalizedSound;

// A spoken line in the current language, played on a speech voice of the audio manager while
// the clip is under the play head, from the clip's local time (so a clip may start inside its
// sound) and at the clip's blend weight.
//   { "type": "NewAudioTrack", "clips": [ { "start": 1, "duration": 3,
//     "localizedSound": "asset:speech/intro_hello", "volume": 1 } ] }
class NewAudioBehaviour : public engine::PlayableBehaviour {
 public:
  float volume = 1;
  std::shared_ptr<LocalizedSound> localizedSound;
  std::shared_ptr<engine::AudioClip> clip;
  engine::Ref<engine::AudioSource> currentDialogSource;

  NewAudioBehaviour() = default;
  // A copy holds no voice of its own.
  NewAudioBehaviour(const NewAudioBehaviour& other);

  void OnBehaviourPlay(engine::Playable& playable, const engine::FrameData& info) override;
  void ProcessFrame(engine::Playable& playable, const engine::FrameData& info,
                    engine::Object* playerData) override;
  void OnBehaviourPause(engine::Playable& playable, const engine::FrameData& info) override;
  void OnGraphStop(engine::Playable& playable) override;
  static void Describe(engine::TypeDescriber<NewAudioBehaviour>& d);

 private:
  void ReleaseVoice();
};

class NewAudioClip : public engine::TemplateClip<NewAudioBehaviour> {};

class NewAudioTrack : public engine::TrackAsset {
 public:
  std::unique_ptr<engine::PlayableBehaviour> CreateTrackMixer(engine::PlayableGraph& graph,
                                                              engine::GameObject& owner,
                                                              int inputCount) override;
};

// The clips play their own voices; the mixer only completes the track kind.
class NewAudioClipMixer : public engine::PlayableBehaviour {};

}  // namespace velbrook::hoistling
