#pragma once

#include <vector>

#include "engine/core/object/Ref.h"
#include "game/creations/CreationSaver.h"

namespace velbrook::engine {
class GameObject;
}

namespace velbrook::hoistling {

class DropAreaTrigger;

// Saves the intercom: the first part of each drop area, its body moved under `Intercom`.
class IntercomSaver : public CreationSaver {
 public:
  int draggableCount = 5;
  std::vector<engine::Ref<DropAreaTrigger>> dropAreas;
  engine::Ref<engine::GameObject> Intercom;

  void RegisterAttachments() override;
  void WriteAttachmentsToFile() override;

  static void Describe(engine::TypeDescriber<IntercomSaver>& d);
};

}  // namespace velbrook::hoistling
