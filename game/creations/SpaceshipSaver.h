#pragma once

#include <vector>

#include "engine/core/object/Ref.h"
#include "game/creations/CreationSaver.h"

namespace velbrook::engine {
class GameObject;
}

namespace velbrook::hoistling {

class DropAreaTrigger;

// Saves the spaceship: every part of the drop areas, oldest first, its body moved under this
// object.
class SpaceshipSaver : public CreationSaver {
 public:
  std::vector<engine::Ref<DropAreaTrigger>> dropAreas;

  void RegisterAttachments() override;
  void WriteAttachmentsToFile() override;

  static void Describe(engine::TypeDescriber<SpaceshipSaver>& d);
};

}  // namespace velbrook::hoistling
