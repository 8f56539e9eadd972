#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// The developer's unlock and clear operations, for key bindings in test levels.
class DeveloperPanel : public engine::Behaviour {
 public:
  // Wipes progress and the game's files; the collectible controller's unlock flag goes too.
  void ClearEverything();
  void UnlockAllCollectibles();

  static void Describe(engine::TypeDescriber<DeveloperPanel>& d);
};

}  // namespace velbrook::hoistling
