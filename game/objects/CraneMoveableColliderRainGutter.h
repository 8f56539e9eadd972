#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "game/objects/CraneMovableCollider.h"

namespace velbrook::engine {
class Rigidbody2D;
}

namespace velbrook::hoistling {

// The pick-up collider of a rain gutter: when the gutter comes to rest upside down, its hook
// eye flips over to the side that is up.
class CraneMoveableColliderRainGutter : public CraneMovableCollider {
 public:
  engine::Vector3 normalPos{0, 0, 0};
  engine::Vector3 downPos{0, 0, 0};
  bool standingStill = false;
  engine::Ref<engine::Rigidbody2D> parentRigid;
  bool normalUp = true;

  void OnStart() override;
  void OnUpdate() override;

  static void Describe(engine::TypeDescriber<CraneMoveableColliderRainGutter>& d);

 private:
  void Flip(bool up);
};

}  // namespace velbrook::hoistling
