/*
 * Collects the parts attached in the drop areas into a record and writes it to the intercom's
 * file. RegisterAttachments does the whole pass: it empties the record, moves each part's body,
 * notes its name, position and scale, and then saves.
 */
#include "game/creations/IntercomSaver.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/creations/CreationFile.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DropAreaTrigger.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void IntercomSaver::Describe(TypeDescriber<IntercomSaver>& d) {
  d.Base<CreationSaver>()
      .Field("draggableCount", &IntercomSaver::draggableCount)
      .Field("dropAreas", &IntercomSaver::dropAreas)
      .Field("Intercom", &IntercomSaver::Intercom);
}

void IntercomSaver::RegisterAttachments() {
  Log::Info("RegisterAttachments");
  record_ = {};
  std::vector<Vector3> positions;
  std::vector<Vector3> scales;
  for (Draggable* part : GatherAttachedDraggables(dropAreas, draggableCount)) {
    Transform& body = Body(*part);
    // The move comes before the local position and scale are read, so both are recorded relative
    // to Intercom when it is set.
    if (Intercom) body.SetParent(&Intercom->transform(), true);
    record_.attachedObjects.push_back(PartName(*part));
    positions.push_back(body.localPosition());
    scales.push_back(body.localScale());
  }
  // Names and coordinates are matched by index, so all three lists must grow together in the loop.
  PopulateFloatArrays(positions, record_.objectPositionsX, record_.objectPositionsY,
                      record_.objectPositionsZ);
  PopulateFloatArrays(scales, record_.objectScalesX, record_.objectScalesY, record_.objectScalesZ);
  WriteAttachmentsToFile();
}

void IntercomSaver::WriteAttachmentsToFile() {
  SaveIntoJson(CreationFile::kIntercom);
}

}  // namespace velbrook::hoistling
