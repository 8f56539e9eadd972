/*
 * Rebuilds the saved intercom at start. LoadAttachments copies names, positions and scales into
 * parallel lists and sets fileReadyToLoad; OnStart then shows the placeholder or calls
 * PopulateChildren and matches the names to templates. The index passed along with each match
 * picks the position and scale of the same entry.
 */
#include "game/creations/IntercomLoader.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/creations/CreationFile.h"
#include "game/workshop/AssemblyItemManager.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

namespace {
// Names the lists that LoadAttachments indexes. Parse makes sure each is at least as long as the
// names, which is why the loop there has no bounds checks; a further list read there belongs here
// too. Rotations are neither required nor applied.
const std::vector<std::string> kIntercomFields = {
    "attachedObjects", "objectPositionsX", "objectPositionsY", "objectPositionsZ",
    "objectScalesX",   "objectScalesY",    "objectScalesZ"};
}  // namespace

void IntercomLoader::Describe(TypeDescriber<IntercomLoader>& d) {
  d.Base<ShowcaseTemplates>().Field("PlaceHolderObjects", &IntercomLoader::PlaceHolderObjects);
}

void IntercomLoader::OnStart() {
  LoadAttachments();
  if (!fileReadyToLoad) {
    if (PlaceHolderObjects) PlaceHolderObjects->SetActive(true);
    return;
  }
  PopulateChildren();
  ActivateAttachedObjects();
}

void IntercomLoader::LoadAttachments() {
  // Reset first, so that a failed reload doesn't keep an earlier success. The lists themselves
  // keep their old content then.
  fileReadyToLoad = false;
  auto record = CreationFile::Load(CreationFile::kIntercom, kIntercomFields);
  if (!record) return;
  const CreationAttachments& r = *record;
  attachedObjects = r.attachedObjects;
  // The names are replaced by assignment, but these two lists are appended to and would otherwise
  // grow out of step on a second load.
  objectPositions.clear();
  objectScales.clear();
  for (size_t i = 0; i < r.attachedObjects.size(); ++i) {
    objectPositions.emplace_back(r.objectPositionsX[i], r.objectPositionsY[i],
                                 r.objectPositionsZ[i]);
    objectScales.emplace_back(r.objectScalesX[i], r.objectScalesY[i], r.objectScalesZ[i]);
  }
  fileReadyToLoad = true;
}

void IntercomLoader::ActivateAttachedObjects() {
  ForEachMatch(attachedObjects, [&](size_t i, const std::string& name, bool duplicate) {
    ActivateObject(name, objectPositions[i], objectScales[i], duplicate);
  });
}

void IntercomLoader::ActivateObject(const std::string& name, Vector3 position, Vector3 scale,
                                    bool duplicate) {
  GameObject* instance = Instance(name, duplicate);
  // A name that yields no instance is skipped, and the other parts still appear.
  if (!instance) return;
  instance->SetActive(true);
  Log::Info(gameObject().name() + " shows " + instance->name());
  // Local values, so the part keeps its place relative to its parent wherever that stands.
  instance->transform().SetLocalPosition(position);
  instance->transform().SetLocalScale(scale);
  if (auto* item = instance->GetComponentInChildren<AssemblyItemManager>())
    item->LoadSpriteFromBundle();
}

}  // namespace velbrook::hoistling
