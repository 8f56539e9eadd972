/*
 * Gathers the parts attached in the drop areas and writes the names of their spoken lines, in
 * gathering order, as the story file.
 */
#include "game/creations/StorySaver.h"

#include "engine/core/reflection/Reflection.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/creations/CreationFile.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DropAreaTrigger.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void StorySaver::Describe(TypeDescriber<StorySaver>& d) {
  d.Base<CreationSaver>()
      .Field("draggableCount", &StorySaver::draggableCount)
      .Field("dropAreas", &StorySaver::dropAreas);
}

void StorySaver::RegisterAttachments() {
  record_ = {};
  for (Draggable* part : GatherAttachedDraggables(dropAreas, draggableCount)) {
    const auto& line = part->speak_Assembly_Attach;
    // A part without a line still gets an entry, so the entries after it keep their positions,
    // which story pieces refer to by index.
    record_.attachedObjects.push_back(line ? line->name() : "");
  }
  WriteAttachmentsToFile();
}

void StorySaver::WriteAttachmentsToFile() {
  SaveIntoJson(CreationFile::kStory);
}

}  // namespace velbrook::hoistling
