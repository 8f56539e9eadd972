#pragma once

#include "engine/physics/AnchoredJoint2D.h"

namespace velbrook::engine {

// Keeps the two anchors `distance` apart, or at most that far with maxDistanceOnly (a rope).
// With autoConfigureDistance the distance is the anchors' distance when the joint is made.
class DistanceJoint2D : public AnchoredJoint2D {
 public:
  DistanceJoint2D();

  float distance() const { return distance_; }
  // An explicit distance switches autoConfigureDistance off.
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool autoConfigure);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool maxOnly);

  static void Describe(TypeDescriber<DistanceJoint2D>& d);

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body& other, b2Body& own, Rigidbody2D* connected) override;

 private:
  void ApplyLengths();

  float distance_ = 1;
  bool autoConfigureDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace velbrook::engine
