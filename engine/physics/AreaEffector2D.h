#pragma once

#include <vector>

#include "engine/physics/Effector2D.h"

namespace velbrook::engine {

// Pushes bodies inside it in one direction: forceAngle degrees, in the effector's own frame
// unless useGlobalAngle.
class AreaEffector2D : public Effector2D {
 public:
  float forceAngle = 0;
  bool useGlobalAngle = false;
  float forceMagnitude = 0;
  float forceVariation = 0;
  float drag = 0;
  float angularDrag = 0;
  EffectorSelection2D forceTarget = EffectorSelection2D::Rigidbody;

  static void Describe(TypeDescriber<AreaEffector2D>& d);

 protected:
  void Affect(Collider2D& source, Collider2D& target, b2Body& body) override;
  void EndStep() override { pushed_.clear(); }

 private:
  std::vector<b2Body*> pushed_;
};

}  // namespace velbrook::engine
