/*
 * Looks for the crane in two steps, through the level loader and then by tag, and keeps both to
 * the scene of the asking component.
 */
#include "game/crane/SceneCrane.h"

#include "engine/core/object/GameObject.h"
#include "game/crane/CraneController.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

CraneController* FindSceneCrane(const engine::Component& from) {
  Scene* scene = from.gameObject().scene();
  if (!scene) return nullptr;
  if (LevelLoader* loader = LevelLoader::Instance()) {
    // A crane object found here ends the search, whatever GetComponent returns; the tags are then
    // not tried.
    if (GameObject* crane = loader->sceneCharacters.GetSceneCraneObject(*scene))
      return crane->GetComponent<CraneController>();
  }
  for (GameObject* tagged : GameObject::FindGameObjectsWithTag("Crane")) {
    if (tagged->scene() == scene) return tagged->GetComponent<CraneController>();
  }
  return nullptr;
}

}  // namespace velbrook::hoistling
