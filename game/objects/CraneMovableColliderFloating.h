#pragma once

#include "game/objects/CraneMovableCollider.h"

namespace velbrook::hoistling {

// A pick-up collider that floats above its parent (three quarters of the parent's height
// scale up) instead of turning with it; with `test` on it takes the parent's rotation.
class CraneMovableColliderFloating : public CraneMovableCollider {
 public:
  bool test = false;

  void OnUpdate() override;

  static void Describe(engine::TypeDescriber<CraneMovableColliderFloating>& d);
};

}  // namespace velbrook::hoistling
