#pragma once

#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

// Done when a crate leaves it; with `connectedWhenMovedOut` only a crate carried out on the
// hook counts.
class CrateRemove : public ProgressTrigger {
 public:
  bool connectedWhenMovedOut = false;

  void OnTriggerExit(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<CrateRemove>& d);
};

}  // namespace velbrook::hoistling
