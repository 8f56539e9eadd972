/*
 * Creates the clip's behaviour and fills its two references by tag lookup at that moment.
 */
#include "game/cutscenes/PathReset_Asset.h"

#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Takes the last object found when several share the tag, and null when there is none.
GameObject* LastWithTag(const char* tag) {
  std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag(tag);
  return found.empty() ? nullptr : found.back();
}
}  // namespace

std::unique_ptr<PlayableBehaviour> PathReset_Asset::CreateBehaviour(PlayableGraph&, GameObject&) {
  auto behaviour = std::make_unique<PathReset_Behavior>();
  behaviour->path = LastWithTag("Path");
  behaviour->vuraduzid = LastWithTag("Vuraduzid");
  return behaviour;
}

}  // namespace velbrook::hoistling
