#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "game/creations/CreationSaver.h"

namespace velbrook::engine {
class GameObject;
}

namespace velbrook::hoistling {

class ScrewdriverManager;

// Saves the robot hanging on the screwdriver manager's base: every part with the socket it
// hangs on, root part first, so the loader can hang them up again in the same tree.
class ScrapFriendSaver : public CreationSaver {
 public:
  engine::Ref<engine::GameObject> ScrapFriendRoot;
  engine::Ref<ScrewdriverManager> screwdriverManager;

  void RegisterAttachments() override;
  void WriteAttachmentsToFile() override;

  static void Describe(engine::TypeDescriber<ScrapFriendSaver>& d);

 private:
  void AddPart(Draggable& part);
  void AddSticker(Draggable& part);
  void AddHinge(Draggable& part);
  void FillSubParents(const std::vector<Draggable*>& parts);
};

}  // namespace velbrook::hoistling
