/*
 * Turns each audio clip of a timeline into a behaviour that drives the bound AudioSource.
 * ProcessFrame finds the source, starts the sound the first time it can, and after that only
 * updates the volume; a pause, a graph stop or a change of source ends in Release. playing_ links
 * these calls: it is set once Play has been called, so an empty one means a start is still due.
 */
#include "engine/sequencer/AudioTrack.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/BindingRef.h"
#include "engine/sequencer/Playable.h"
#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {

namespace {

class AudioClipBehaviour : public PlayableBehaviour {
 public:
  explicit AudioClipBehaviour(const AudioPlayableAsset& asset)
      : clip_(asset.clip), volume_(asset.volume), loop_(asset.loop) {}

  void ProcessFrame(Playable& p, const FrameData& info, Object* playerData) override {
    AudioSource* source = BindingAs<AudioSource>(playerData);
    // Release comes before the null check so that unbinding the track, or binding another source,
    // silences the one started earlier.
    if (source != playing_.get()) Release();
    if (!source || !clip_) return;
    if (!playing_) Start(*source, p.time());
    source->volume = volume_ * info.weight;
  }

  void OnBehaviourPause(Playable&, const FrameData&) override { Release(); }
  void OnGraphStop(Playable&) override { Release(); }

 private:
  void Start(AudioSource& source, double localTime) {
    double length = clip_->length();
    // A looping 2 s sound entered at 2.5 starts at 0.5, while a non-looping one is already over
    // and stays silent. The length test keeps fmod from a zero divisor, which would give NaN.
    double at = loop_ && length > 0 ? std::fmod(localTime, length) : localTime;
    if (!loop_ && at >= length) return;
    source.Stop();
    source.clip = clip_;
    source.loop = loop_;
    source.SetTime(static_cast<float>(at));
    source.Play();
    playing_ = &source;
  }

  // Stops the source only while it still plays this clip.
  void Release() {
    AudioSource* source = playing_.get();
    playing_.Reset();
    if (source && source->clip == clip_) source->Stop();
  }

  std::shared_ptr<AudioClip> clip_;
  float volume_;
  bool loop_;
  Ref<AudioSource> playing_;
};

}  // namespace

std::unique_ptr<PlayableBehaviour> AudioPlayableAsset::CreateBehaviour(PlayableGraph&,
                                                                       GameObject&) {
  return std::make_unique<AudioClipBehaviour>(*this);
}

double AudioPlayableAsset::duration() const {
  return clip ? clip->length() : 0;
}

void AudioPlayableAsset::Describe(TypeDescriber<AudioPlayableAsset>& d) {
  d.Field("clip", &AudioPlayableAsset::clip)
      .Field("volume", &AudioPlayableAsset::volume)
      .Field("loop", &AudioPlayableAsset::loop);
}

}  // namespace velbrook::engine
