/*
 * Makes one shot's camera live at a time and puts it back afterwards. On each frame the mixer
 * picks a shot, resolves its camera through the graph, releases the held camera if either has
 * changed, then takes the new one. held_ carries the camera's earlier priority and active state
 * from Take to Release, so the two must stay paired.
 */
#include "engine/sequencer/CameraTrack.h"

#include <optional>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/Playable.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TimelineClip.h"
#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {

namespace {

class CameraMixer : public PlayableBehaviour {
 public:
  void ProcessFrame(Playable& mixer, const FrameData&, Object* playerData) override {
    const CameraShotAsset* shot = playerData ? LiveShot(mixer) : nullptr;
    VirtualCamera* camera = shot ? shot->camera.Resolve(mixer.graph()) : nullptr;
    // Release must come before Take: if two shots name the same camera of priority 10, taking it
    // first would save the raised 1000 as the value to go back to.
    if (held_ && (held_->shot != shot || held_->camera.get() != camera)) Release();
    if (camera && !held_) Take(*camera, *shot);
  }

  void OnGraphStop(Playable&) override { Release(); }

 private:
  // The camera a shot made live, and how it was before.
  struct Held {
    const CameraShotAsset* shot;
    Ref<VirtualCamera> camera;
    int priority;
    bool active;
  };

  // The shot under the play head that started last.
  static const CameraShotAsset* LiveShot(const Playable& mixer) {
    const CameraShotAsset* live = nullptr;
    double start = 0;
    for (int i = 0; i < mixer.inputCount(); ++i) {
      const Playable& input = mixer.GetInput(i);
      auto* shot = input.clip()->GetAsset<CameraShotAsset>();
      // The strict comparison lets the later input win a tie: with starts 0, 2 and 2 all under the
      // play head, the third is live.
      if (!shot || !input.isUnderPlayHead() || (live && input.clip()->start < start)) continue;
      live = shot;
      start = input.clip()->start;
    }
    return live;
  }

  void Take(VirtualCamera& camera, const CameraShotAsset& shot) {
    held_ = Held{&shot, &camera, camera.Priority, camera.gameObject().activeSelf()};
    if (shot.mode == CameraShotMode::Activate) {
      camera.gameObject().SetActive(true);
      return;
    }
    camera.Priority = shot.priority;
    camera.Prioritize();
  }

  void Release() {
    if (!held_) return;
    // held_ is emptied before the camera is touched, so a nested Release finds nothing to undo.
    Held held = *held_;
    held_.reset();
    VirtualCamera* camera = held.camera.get();
    if (!camera) return;
    if (held.shot->mode == CameraShotMode::Activate) {
      camera->gameObject().SetActive(held.active);
    } else {
      camera->Priority = held.priority;
    }
  }

  std::optional<Held> held_;
};

}  // namespace

std::unique_ptr<PlayableBehaviour> CameraTrack::CreateTrackMixer(PlayableGraph&, GameObject&, int) {
  return std::make_unique<CameraMixer>();
}

void CameraShotAsset::Describe(TypeDescriber<CameraShotAsset>& d) {
  d.Field("camera", &CameraShotAsset::camera)
      .Field("mode", &CameraShotAsset::mode)
      .Field("priority", &CameraShotAsset::priority);
}

}  // namespace velbrook::engine
