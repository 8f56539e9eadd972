#pragma once

#include <box2d/b2_math.h>

#include "engine/physics/Joint2D.h"

namespace velbrook::engine {

// A joint that holds a point of its own body (`anchor`, in its object's local space) to a point
// of the connected body (`connectedAnchor`, in that object's local space, or in world space when
// joined to the world). With autoConfigureConnectedAnchor the connected anchor is recomputed
// each time the joint is made, so that it starts where the own anchor is.
class AnchoredJoint2D : public Joint2D {
 public:
  explicit AnchoredJoint2D(bool autoConfigureConnectedAnchor = true)
      : autoConfigureConnectedAnchor_(autoConfigureConnectedAnchor) {}

  Vector2 anchor() const { return anchor_; }
  void SetAnchor(Vector2 anchor);
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool autoConfigure);

  static void Describe(TypeDescriber<AnchoredJoint2D>& d);

 protected:
  struct Anchors {
    // In the Box2D bodies' frames.
    b2Vec2 other;
    b2Vec2 own;
  };
  // The anchors of a joint about to be made; configures the connected anchor first when asked.
  Anchors PrepareAnchors(b2Body& other, b2Body& own, Rigidbody2D* connected);

 private:
  Vector2 anchor_{0, 0};
  Vector2 connectedAnchor_{0, 0};
  bool autoConfigureConnectedAnchor_;
};

}  // namespace velbrook::engine
