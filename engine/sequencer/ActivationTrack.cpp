/*
 * Switches a bound object on while a clip is under the play head and off otherwise.
 * CreateTrackMixer gives the mixer the track's setting for the end; ProcessFrame then sets the
 * object's state on each frame, and OnGraphStop applies that setting to the object last driven.
 */
#include "engine/sequencer/ActivationTrack.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/BindingRef.h"
#include "engine/sequencer/Playable.h"
#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {

namespace {

class ActivationMixer : public PlayableBehaviour {
 public:
  explicit ActivationMixer(PostPlaybackState post) : post_(post) {}

  void ProcessFrame(Playable& mixer, const FrameData&, Object* playerData) override {
    GameObject* object = BindingAs<GameObject>(playerData);
    if (!object) return;
    // The state is noted before the first SetActive below, since Revert needs it as it was before
    // the mixer touched the object.
    if (object != target_.get()) {
      target_ = object;
      wasActive_ = object->activeSelf();
    }
    // Starts false, so a track with no clips, or a gap between clips, turns the object off;
    // overlapping clips count as one.
    bool active = false;
    for (int i = 0; i < mixer.inputCount(); ++i) active |= mixer.GetInput(i).isUnderPlayHead();
    object->SetActive(active);
  }

  void OnGraphStop(Playable&) override {
    // Null when no frame reached a bound object, and then there is nothing to restore.
    GameObject* object = target_.get();
    if (!object) return;
    switch (post_) {
      case PostPlaybackState::Active:
        return object->SetActive(true);
      case PostPlaybackState::Inactive:
        return object->SetActive(false);
      case PostPlaybackState::Revert:
        return object->SetActive(wasActive_);
      case PostPlaybackState::LeaveAsIs:
        return;
    }
  }

 private:
  PostPlaybackState post_;
  Ref<GameObject> target_;
  bool wasActive_ = false;
};

}  // namespace

std::unique_ptr<PlayableBehaviour> ActivationTrack::CreateTrackMixer(PlayableGraph&, GameObject&,
                                                                     int) {
  return std::make_unique<ActivationMixer>(postPlaybackState);
}

void ActivationTrack::Describe(TypeDescriber<ActivationTrack>& d) {
  d.Field("postPlaybackState", &ActivationTrack::postPlaybackState);
}

}  // namespace velbrook::engine
