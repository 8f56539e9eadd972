#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class Draggable;

// The ready-made robot shown when there is no saved one.
class PlaceholderScrapFriendActivator : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Draggable>> AttachedDraggables;

  void ActivateScrapFriend();

  static void Describe(engine::TypeDescriber<PlaceholderScrapFriendActivator>& d);
};

}  // namespace velbrook::hoistling
