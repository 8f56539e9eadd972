#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class BreakableParts;

// One loose piece of a BreakableParts. Until it bursts its contacts count as the whole's; when
// it bursts it flies off towards `forceDirection` degrees, spinning, and fades away.
class BreakableEffect : public engine::Behaviour {
 public:
  float forceDirection = 0;
  engine::Ref<BreakableParts> breakable;
  float minStr = 5;
  float maxStr = 10;
  engine::Vector3 startScale{1, 1, 1};
  engine::Quaternion startRotation{1, 0, 0, 0};
  bool broken = false;

  void OnCreate() override;
  void OnContactEnter(const engine::Contact2D& collision) override;

  void RegisterBreakableParts(BreakableParts* bP) { breakable = bP; }
  void BreakEffect();
  void HitEffect();
  void SmallHitEffect();
  // The spin of a burst piece: one way or the other, never none.
  static int SpinSign();

  static void Describe(engine::TypeDescriber<BreakableEffect>& d);

 private:
  void Restore();
  void Fling();

  engine::Ref<engine::Transform> _trans;
  engine::Ref<engine::Collider2D> _col;
  engine::Ref<engine::SpriteRenderer> _sprite;
};

}  // namespace velbrook::hoistling
