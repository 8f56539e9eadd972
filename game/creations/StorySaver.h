#pragma once

#include <vector>

#include "engine/core/object/Ref.h"
#include "game/creations/CreationSaver.h"

namespace velbrook::engine {
class GameObject;
}

namespace velbrook::hoistling {

class DropAreaTrigger;

// Saves the story: the spoken line of the first part of each drop area.
class StorySaver : public CreationSaver {
 public:
  int draggableCount = 5;
  std::vector<engine::Ref<DropAreaTrigger>> dropAreas;

  void RegisterAttachments() override;
  void WriteAttachmentsToFile() override;

  static void Describe(engine::TypeDescriber<StorySaver>& d);
};

}  // namespace velbrook::hoistling
