#pragma once

#include "engine/sequencer/ExposedReference.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {
class BezierPath;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Carries a follower along a path while the clip plays: `t` runs from 0 at the clip's start to
// 1 at its end, and the follower stands at that fraction of the path's length (wrapping round
// past its end).
//   { "type": "PathFollowTrack", "clips": [ { "start": 0, "duration": 4,
//     "follower": "Bird", "path": "BirdPath" } ] }
// with the director's "references" naming the follower and the object holding the BezierPath.
class PathFollowBehaviour : public engine::PlayableBehaviour {
 public:
  engine::ExposedReference<engine::Transform> follower;
  engine::ExposedReference<engine::BezierPath> path;
  float t = 0;

  void ProcessFrame(engine::Playable& playable, const engine::FrameData& info,
                    engine::Object* playerData) override;
  static void Describe(engine::TypeDescriber<PathFollowBehaviour>& d);
};

class PathFollowAsset : public engine::TemplateClip<PathFollowBehaviour> {};

class PathFollowTrack : public engine::TrackAsset {};

}  // namespace velbrook::hoistling
