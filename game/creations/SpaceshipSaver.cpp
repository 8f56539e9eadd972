/*
 * Turns the parts in the drop areas into one record of parallel arrays and writes it as the
 * spaceship file. RegisterAttachments does the whole job: it gathers the parts, moves their bodies
 * under this object, splits the vectors by axis and finally writes. The bodies aren't moved back
 * afterwards, so saving changes the scene.
 */
#include "game/creations/SpaceshipSaver.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SortingGroup.h"
#include "game/creations/CreationFile.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DropAreaTrigger.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void SpaceshipSaver::Describe(TypeDescriber<SpaceshipSaver>& d) {
  d.Base<CreationSaver>().Field("dropAreas", &SpaceshipSaver::dropAreas);
}

// The rotation is taken in this object's space, as the showcase sets it as a local one.
void SpaceshipSaver::RegisterAttachments() {
  // Starting from an empty record keeps a second save from appending to the first one's entries.
  record_ = {};
  std::vector<Vector3> positions;
  std::vector<Vector3> rotations;
  std::vector<Vector3> scales;
  for (Draggable* part : AllParts(dropAreas)) {
    Transform& body = Body(*part);
    // Has to come before the reads below, as local values are relative to the parent.
    body.SetParent(&transform(), true);
    record_.attachedObjects.push_back(PartName(*part));
    positions.push_back(body.localPosition());
    rotations.push_back(body.localEulerAngles());
    scales.push_back(body.localScale());
    // A part without a sorting group still stores a 0, so sortingOrders keeps one entry per name.
    record_.sortingOrders.push_back(part->sortingGroup ? part->sortingGroup->sortingOrder : 0);
  }
  PopulateFloatArrays(positions, record_.objectPositionsX, record_.objectPositionsY,
                      record_.objectPositionsZ);
  PopulateFloatArrays(rotations, record_.objectRotationsX, record_.objectRotationsY,
                      record_.objectRotationsZ);
  PopulateFloatArrays(scales, record_.objectScalesX, record_.objectScalesY, record_.objectScalesZ);
  WriteAttachmentsToFile();
}

void SpaceshipSaver::WriteAttachmentsToFile() {
  SaveIntoJson(CreationFile::kSpaceShip);
}

}  // namespace velbrook::hoistling
