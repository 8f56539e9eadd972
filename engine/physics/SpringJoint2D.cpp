#include "engine/physics/SpringJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {
namespace {
// A spring has no length limits of its own.
constexpr float kUnlimited = 1e6f;
}  // namespace

SpringJoint2D::SpringJoint2D() : AnchoredJoint2D(false) {
  RefreshBeforeEachStep();
}

void SpringJoint2D::Describe(TypeDescriber<SpringJoint2D>& d) {
  d.Base<AnchoredJoint2D>()
      .Property("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance,
                &SpringJoint2D::SetAutoConfigureDistance)
      .Property("distance", &SpringJoint2D::distance, &SpringJoint2D::SetDistance)
      .Property("frequency", &SpringJoint2D::frequency, &SpringJoint2D::SetFrequency)
      .Property("dampingRatio", &SpringJoint2D::dampingRatio, &SpringJoint2D::SetDampingRatio);
}

void SpringJoint2D::SetDistance(float distance) {
  autoConfigureDistance_ = false;
  distance_ = distance;
  ApplySpring();
}

void SpringJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
  if (autoConfigureDistance_ == autoConfigure) return;
  autoConfigureDistance_ = autoConfigure;
  if (autoConfigure) Recreate();
}

void SpringJoint2D::SetFrequency(float hertz) {
  frequency_ = hertz;
  ApplySpring();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
  dampingRatio_ = ratio;
  ApplySpring();
}

// Box2D takes stiffness in newtons per metre, which depends on the masses; they may change at
// any time, so it is worked out again before every step.
void SpringJoint2D::ApplySpring() {
  auto* j = static_cast<b2DistanceJoint*>(joint());
  if (!j) return;
  SetLengths(*j);
  if (frequency_ <= 0) {
    j->SetStiffness(0);
    j->SetDamping(0);
    return;
  }
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
}

// Setting a length clears the joint's impulses, which a resting (sleeping) spring would then
// report as no force at all: lengths are set only when they change.
void SpringJoint2D::SetLengths(b2DistanceJoint& j) {
  bool rigid = frequency_ <= 0;
  if (&j == lengthsOf_ && distance_ == appliedDistance_ && rigid == appliedRigid_) return;
  lengthsOf_ = &j;
  appliedDistance_ = distance_;
  appliedRigid_ = rigid;
  j.SetLength(distance_);
  // Box2D clamps each limit by the other: open the lower one first.
  j.SetMinLength(0);
  j.SetMaxLength(rigid ? distance_ : kUnlimited);
  if (rigid) j.SetMinLength(distance_);
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body& other, b2Body& own,
                                    Rigidbody2D* connected) {
  Anchors a = PrepareAnchors(other, own, connected);
  if (autoConfigureDistance_)
    distance_ = b2Distance(other.GetWorldPoint(a.other), own.GetWorldPoint(a.own));
  b2DistanceJointDef def;
  def.bodyA = &other;
  def.bodyB = &own;
  def.localAnchorA = a.other;
  def.localAnchorB = a.own;
  def.collideConnected = enableCollision();
  def.length = distance_;
  def.minLength = distance_;
  def.maxLength = distance_;
  return world.CreateJoint(&def);
}

}  // namespace velbrook::engine
