#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// A clip older cutscenes carry at the start of a path ride: its behaviour is handed the
// second character and the path, found by their tags ("Vuraduzid", "Path"), and does nothing
// more.
class PathReset_Behavior : public PlayableBehaviour {
 public:
  Ref<GameObject> path;
  Ref<GameObject> vuraduzid;
};

class PathReset_Asset : public PlayableAsset {
 public:
  std::unique_ptr<PlayableBehaviour> CreateBehaviour(PlayableGraph& graph,
                                                     GameObject& owner) override;
};

class PathReset_Track : public TrackAsset {};

}  // namespace velbrook::hoistling
