/*
 * Moves a follower along a Bezier path by turning the clip's local time into a fraction on every
 * frame. Only the position is written, and both references are resolved anew each time.
 */
#include "game/cutscenes/PathFollowAsset.h"

#include <algorithm>

#include "engine/camera/BezierPath.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/Playable.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void PathFollowBehaviour::Describe(TypeDescriber<PathFollowBehaviour>& d) {
  d.Field("follower", &PathFollowBehaviour::follower).Field("path", &PathFollowBehaviour::path);
}

void PathFollowBehaviour::ProcessFrame(Playable& playable, const FrameData&, Object*) {
  const double duration = playable.duration();
  // Second 3 of a 4-second clip gives 0.75; a clip without length stays at 0 instead of dividing
  // by zero.
  t = duration > 0 ? static_cast<float>(std::clamp(playable.time() / duration, 0.0, 1.0)) : 0;
  Transform* follow = follower.Resolve(playable.graph());
  BezierPath* along = path.Resolve(playable.graph());
  if (!follow || !along) return;
  follow->SetPosition(along->GetPointAtTime(t, EndOfPathInstruction::Loop));
}

}  // namespace velbrook::hoistling
