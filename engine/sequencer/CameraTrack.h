#pragma once

#include <memory>

#include "engine/core/reflection/Enum.h"
#include "engine/sequencer/ExposedReference.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {

class VirtualCamera;

// How a shot makes its camera live.
enum class CameraShotMode { Priority, Activate };
VELBROOK_ENUM(CameraShotMode, Priority, Activate)

// Switches virtual cameras. While a shot is under the play head its camera is
// live: raised to the shot's priority (and to the top of equal priorities), or
// made active; of overlapping shots the one that started last wins. Cameras no
// shot holds any more, and every camera when the graph stops, go back to how
// they were. The track acts only while its output is bound (to the camera
// brain, usually); shots name their cameras through the director's references,
// so the brain blends between them as it does for any change of live camera.
//   { "type": "CameraTrack", "clips": [ { "start": 0, "duration": 2, "camera":
//   "CloseUp",
//     "mode": "Priority", "priority": 1000 } ] }
//   director: "references": { "CloseUp": "ref:/Cameras/CloseUp" }
class CameraTrack : public TrackAsset {
 public:
  std::unique_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph, GameObject& owner,
                                                      int inputCount) override;
};

class CameraShotAsset : public PlayableAsset {
 public:
  ExposedReference<VirtualCamera> camera;
  CameraShotMode mode = CameraShotMode::Priority;
  int priority = 1000;

  // The track's mixer does the work.
  std::unique_ptr<PlayableBehaviour> CreateBehaviour(PlayableGraph&, GameObject&) override {
    return nullptr;
  }

  static void Describe(TypeDescriber<CameraShotAsset>& d);
};

}  // namespace velbrook::engine
