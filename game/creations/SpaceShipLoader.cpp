/*
 * Rebuilds the saved spaceship on start. The file's per-axis arrays become vectors that share one
 * index with the names and sorting orders, then the child templates are listed, and each saved
 * name that matches a child is activated and placed. The steps depend on that order, because
 * matching compares the saved names with the listed children.
 */
#include "game/creations/SpaceShipLoader.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SortingGroup.h"
#include "game/creations/CreationFile.h"
#include "game/workshop/AssemblyItemManager.h"
#include "game/workshop/Draggable.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

namespace {
const std::vector<std::string> kSpaceShipFields = {
    "attachedObjects",  "objectPositionsX", "objectPositionsY", "objectPositionsZ",
    "objectRotationsX", "objectRotationsY", "objectRotationsZ", "objectScalesX",
    "objectScalesY",    "objectScalesZ",    "sortingOrders"};
}  // namespace

void SpaceShipLoader::Describe(TypeDescriber<SpaceShipLoader>& d) {
  d.Base<ShowcaseTemplates>();
}

void SpaceShipLoader::OnStart() {
  LoadAttachments();
  if (!fileReadyToLoad) return;
  PopulateChildren();
  ActivateAttachedObjects();
}

void SpaceShipLoader::LoadAttachments() {
  // Reset first, so a failed load reports false even after an earlier success; the lists then keep
  // their previous contents.
  fileReadyToLoad = false;
  auto record = CreationFile::Load(CreationFile::kSpaceShip, kSpaceShipFields);
  if (!record) return;
  const CreationAttachments& r = *record;
  attachedObjects = r.attachedObjects;
  objectPositions.clear();
  objectRotations.clear();
  objectScales.clear();
  // The name count drives the loop, so each per-axis array must be at least as long as
  // attachedObjects.
  for (size_t i = 0; i < r.attachedObjects.size(); ++i) {
    objectPositions.emplace_back(r.objectPositionsX[i], r.objectPositionsY[i],
                                 r.objectPositionsZ[i]);
    objectRotations.emplace_back(r.objectRotationsX[i], r.objectRotationsY[i],
                                 r.objectRotationsZ[i]);
    objectScales.emplace_back(r.objectScalesX[i], r.objectScalesY[i], r.objectScalesZ[i]);
  }
  sortingOrders = r.sortingOrders;
  fileReadyToLoad = true;
}

void SpaceShipLoader::ActivateAttachedObjects() {
  // With saved names A, B, A, entry 0 shows the template A itself and entry 2 a copy of it, placed
  // with the values at index 2. A saved name without a matching child is passed over.
  ForEachMatch(attachedObjects, [&](size_t i, const std::string& name, bool duplicate) {
    ActivateObject(name, objectPositions[i], objectRotations[i], objectScales[i], sortingOrders[i],
                   duplicate);
  });
}

void SpaceShipLoader::ActivateObject(const std::string& name, Vector3 position,
                                     Vector3 eularRotation, Vector3 scale, int sortingOrder,
                                     bool duplicate) {
  GameObject* instance = Instance(name, duplicate);
  if (!instance) return;
  instance->SetActive(true);
  Log::Info(gameObject().name() + " shows " + instance->name());
  Transform& t = instance->transform();
  // A copy is taken from a template that was already placed for an earlier entry, so position,
  // rotation and scale are all set again here.
  t.SetLocalPosition(position);
  t.SetLocalEulerAngles(eularRotation);
  t.SetLocalScale(scale);
  // The sorting group is reached through the Draggable on this nested handle; if a link of that
  // chain is missing, the order is left as it was.
  Transform* handle = t.Find("Draggable/Handle");
  Draggable* part = handle ? handle->gameObject().GetComponent<Draggable>() : nullptr;
  if (part && part->sortingGroup) part->sortingGroup->sortingOrder = sortingOrder;
  if (auto* item = instance->GetComponentInChildren<AssemblyItemManager>())
    item->LoadSpriteFromBundle();
}

}  // namespace velbrook::hoistling
