#pragma once

#include "engine/physics/AnchoredJoint2D.h"

class b2DistanceJoint;

namespace velbrook::engine {

// Pulls the anchors towards `distance` apart like a spring of the given frequency (hertz) and
// damping ratio; frequency 0 makes it rigid. With autoConfigureDistance the rest distance is
// the anchors' distance when the joint is made.
class SpringJoint2D : public AnchoredJoint2D {
 public:
  SpringJoint2D();

  float distance() const { return distance_; }
  // An explicit distance switches autoConfigureDistance off.
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool autoConfigure);
  float frequency() const { return frequency_; }
  void SetFrequency(float hertz);
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float ratio);

  static void Describe(TypeDescriber<SpringJoint2D>& d);

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body& other, b2Body& own, Rigidbody2D* connected) override;
  void BeforeStep() override { ApplySpring(); }

 private:
  void ApplySpring();
  void SetLengths(b2DistanceJoint& j);

  float distance_ = 1;
  bool autoConfigureDistance_ = true;
  float frequency_ = 1;
  float dampingRatio_ = 0;
  // What the Box2D joint was last given.
  const b2DistanceJoint* lengthsOf_ = nullptr;
  float appliedDistance_ = 0;
  bool appliedRigid_ = false;
};

}  // namespace velbrook::engine
