/*
 * Shows the ready-made robot by activating its object and then switching on physics simulation for
 * the bodies of its listed parts.
 */
#include "game/creations/PlaceholderScrapFriendActivator.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/workshop/Draggable.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void PlaceholderScrapFriendActivator::Describe(TypeDescriber<PlaceholderScrapFriendActivator>& d) {
  d.Base<Behaviour>()
      .Field("AttachedDraggables", &PlaceholderScrapFriendActivator::AttachedDraggables)
      .Method("ActivateScrapFriend", &PlaceholderScrapFriendActivator::ActivateScrapFriend);
}

void PlaceholderScrapFriendActivator::ActivateScrapFriend() {
  gameObject().SetActive(true);
  for (const auto& part : AttachedDraggables) {
    // Empty slots and parts without a body are skipped, so a gap does not hold back the rest.
    if (part && part->rbody) part->rbody->SetSimulated(true);
  }
}

}  // namespace velbrook::hoistling
