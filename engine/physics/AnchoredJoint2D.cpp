/*
 * Converts a joint's anchors between the scaled local spaces that scenes use and Box2D's unscaled
 * body frames. Setters that change an anchor ask the base joint to be made again. PrepareAnchors
 * then supplies both points and, under auto-configuration, overwrites the stored connected anchor.
 */
#include "engine/physics/AnchoredJoint2D.h"

#include <box2d/b2_body.h>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::engine {
namespace {

// A flat axis counts as unscaled, so anchors stay finite.
Vector2 PlanarScale(const Transform& t) {
  Vector3 s = t.lossyScale();
  return {s.x == 0 ? 1 : s.x, s.y == 0 ? 1 : s.y};
}

}  // namespace

void AnchoredJoint2D::Describe(TypeDescriber<AnchoredJoint2D>& d) {
  d.Base<Joint2D>()
      .Property("anchor", &AnchoredJoint2D::anchor, &AnchoredJoint2D::SetAnchor)
      .Property("connectedAnchor", &AnchoredJoint2D::connectedAnchor,
                &AnchoredJoint2D::SetConnectedAnchor)
      .Property("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigureConnectedAnchor,
                &AnchoredJoint2D::SetAutoConfigureConnectedAnchor)
      .Method("SetAutoConfigureConnectedAnchor", &AnchoredJoint2D::SetAutoConfigureConnectedAnchor);
}

void AnchoredJoint2D::SetAnchor(Vector2 anchor) {
  if (anchor_ == anchor) return;
  anchor_ = anchor;
  Recreate();
}

void AnchoredJoint2D::SetConnectedAnchor(Vector2 anchor) {
  if (connectedAnchor_ == anchor) return;
  connectedAnchor_ = anchor;
  Recreate();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
  if (autoConfigureConnectedAnchor_ == autoConfigure) return;
  autoConfigureConnectedAnchor_ = autoConfigure;
  // Turning it off keeps the connected anchor last stored, so the joint needs no rebuild.
  if (autoConfigure) Recreate();
}

// Anchors are in the objects' local spaces, scale included; Box2D's are in unscaled body frames.
AnchoredJoint2D::Anchors AnchoredJoint2D::PrepareAnchors(b2Body& other, b2Body& own,
                                                         Rigidbody2D* connected) {
  Anchors a;
  // With scale (2, 1), anchor (1, 0) lies at (2, 0) in the body's frame.
  a.own = physics::ToB2(anchor_ * PlanarScale(attachedRigidbody()->transform()));
  // Must run before a.other is computed, which reads the result. The own anchor goes through world
  // space into the other body's frame and is divided by that object's scale: 3 at scale 2 is
  // stored as 1.5 and multiplied back to 3 below. Joined to the world, the point is stored
  // unscaled.
  if (autoConfigureConnectedAnchor_) {
    b2Vec2 world = own.GetWorldPoint(a.own);
    connectedAnchor_ = connected ? physics::FromB2(other.GetLocalPoint(world)) /
                                       PlanarScale(connected->transform())
                                 : physics::FromB2(world);
  }
  a.other = connected ? physics::ToB2(connectedAnchor_ * PlanarScale(connected->transform()))
                      : physics::ToB2(connectedAnchor_);
  return a;
}

}  // namespace velbrook::engine
