#pragma once

#include <vector>

#include "engine/core/object/Ref.h"
#include "game/levels/flippable/FlippableLevelObject.h"

namespace velbrook::engine {
class Collider2D;
}

namespace velbrook::hoistling {

// Switches colliders off while the level flips in or out. It leaves flippedUp as the scene
// data sets it.
class FlippableDeactivator : public FlippableLevelObject {
 public:
  std::vector<engine::Ref<engine::Collider2D>> colliders;
  bool deactivateOnFlipIn = false;
  bool deactivateOnFlipOut = false;

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  static void Describe(engine::TypeDescriber<FlippableDeactivator>& d);

 private:
  void SetCollidersEnabled(bool enabled);
};

}  // namespace velbrook::hoistling
