#pragma once

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/PlayableBehaviour.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::hoistling {

// A clip older cutscenes carry at the start of a path ride: its behaviour is handed the
// second character and the path, found by their tags ("Vuraduzid", "Path"), and does nothing
// more.
class PathReset_Behavior : public engine::PlayableBehaviour {
 public:
  engine::Ref<engine::GameObject> path;
  engine::Ref<engine::GameObject> vuraduzid;
};

class PathReset_Asset : public engine::PlayableAsset {
 public:
  std::unique_ptr<engine::PlayableBehaviour> CreateBehaviour(engine::PlayableGraph& graph,
                                                             engine::GameObject& owner) override;
};

class PathReset_Track : public engine::TrackAsset {};

}  // namespace velbrook::hoistling
