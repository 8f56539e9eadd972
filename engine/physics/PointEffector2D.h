#pragma once

#include <vector>

#include "engine/physics/Effector2D.h"

namespace velbrook::engine {

// Pushes bodies away from a point (positive forceMagnitude) or pulls them in (negative), with a
// force that is constant or falls off with distance × distanceScale. A body is pushed once per
// step when the target is its Rigidbody, once per collider inside when it is the Collider.
class PointEffector2D : public Effector2D {
 public:
  float forceMagnitude = 0;
  float forceVariation = 0;
  float distanceScale = 1;
  float drag = 0;
  float angularDrag = 0;
  EffectorSelection2D forceSource = EffectorSelection2D::Collider;
  EffectorSelection2D forceTarget = EffectorSelection2D::Rigidbody;
  EffectorForceMode2D forceMode = EffectorForceMode2D::Constant;

  static void Describe(TypeDescriber<PointEffector2D>& d);

 protected:
  void Affect(Collider2D& source, Collider2D& target, b2Body& body) override;
  void EndStep() override { pushed_.clear(); }

 private:
  std::vector<b2Body*> pushed_;
};

}  // namespace velbrook::engine
