/*
 * Keeps a Box2D joint in line with the component that describes it. Enabling only registers the
 * joint with PhysicsWorld; the world calls TryCreate during a flush, and the Box2D side appears
 * once the own body, and the connected one if set, exist there. A new connected body or collision
 * setting goes through Recreate, while new break limits only mark the world's joint lists as
 * changed. Break saves the loads, drops the Box2D joint, tells the object's behaviours and ends
 * the component.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::engine {

void Joint2D::Describe(TypeDescriber<Joint2D>& d) {
  d.Base<Behaviour>()
      .Field("connectedBody", &Joint2D::connectedBody_)
      .Property("enableCollision", &Joint2D::enableCollision, &Joint2D::SetEnableCollision)
      .Property("breakForce", &Joint2D::breakForce, &Joint2D::SetBreakForce)
      .Property("breakTorque", &Joint2D::breakTorque, &Joint2D::SetBreakTorque)
      .Method("SetConnectedBody", &Joint2D::SetConnectedBody)
      .Method("SetBreakForce", &Joint2D::SetBreakForce);
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
  return gameObject().GetComponent<Rigidbody2D>();
}

void Joint2D::OnEnable() {
  if (!attachedRigidbody()) {
    Log::Errorf("{} on \"{}\" needs a Rigidbody2D on the same object", typeInfo().name,
                gameObject().Path());
  }
  PhysicsWorld::Get().AddJoint(*this);
}

void Joint2D::OnDisable() {
  PhysicsWorld::Get().RemoveJoint(*this);
}

void Joint2D::SetBreakForce(float force) {
  breakForce_ = force;
  // Joints with both limits infinite are left out of the world's break check, so a new limit must
  // make it rebuild that list.
  if (registered_) PhysicsWorld::Get().JointsChanged();
}

void Joint2D::SetBreakTorque(float torque) {
  breakTorque_ = torque;
  if (registered_) PhysicsWorld::Get().JointsChanged();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  if (connectedBody_.get() == body) return;
  connectedBody_ = body;
  Recreate();
}

void Joint2D::SetEnableCollision(bool enable) {
  if (enableCollision_ == enable) return;
  enableCollision_ = enable;
  Recreate();
}

Vector2 Joint2D::reactionForce() const {
  if (broken_) return brokenForce_;
  if (!joint_) return {0, 0};
  return physics::FromB2(joint_->GetReactionForce(PhysicsWorld::Get().inverseStep()));
}

float Joint2D::reactionTorque() const {
  if (broken_) return brokenTorque_;
  if (!joint_) return 0;
  return joint_->GetReactionTorque(PhysicsWorld::Get().inverseStep());
}

bool Joint2D::isInWorld() const {
  PhysicsWorld::Get().Flush();
  return joint_ != nullptr;
}

void Joint2D::Recreate() {
  if (!registered_) return;
  // TryCreate refuses while joint_ is set, so the old joint goes first; the flush then makes the
  // new one at once if the bodies are ready.
  DestroyJoint();
  PhysicsWorld& world = PhysicsWorld::Get();
  world.QueueJoints();
  world.Flush();
}

bool Joint2D::TryCreate() {
  if (joint_ || broken_ || !registered_) return false;
  Rigidbody2D* own = attachedRigidbody();
  if (!own || !own->body_) return false;
  PhysicsWorld& world = PhysicsWorld::Get();
  // A connected body that exists but is not in the world yet is waited for.
  Rigidbody2D* connected = connectedBody_.get();
  b2Body* other = &world.ground();
  if (connected) {
    if (!connected->body_ || connected == own) return false;
    other = connected->body_;
  }
  joint_ = CreateJoint(world.world(), *other, *own->body_, connected);
  if (!joint_) return false;
  // Lets JointGoodbye find this component when Box2D destroys the joint along with a body.
  joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  world.JointsChanged();
  return true;
}

void Joint2D::DestroyJoint() {
  if (!joint_) return;
  // The bodies may rest against each other; let them notice the joint is gone.
  joint_->GetBodyA()->SetAwake(true);
  joint_->GetBodyB()->SetAwake(true);
  PhysicsWorld& world = PhysicsWorld::Get();
  world.world().DestroyJoint(joint_);
  joint_ = nullptr;
  world.JointsChanged();
}

void Joint2D::Break() {
  // Both loads are read before broken_ is set and the joint destroyed: after that the getters
  // return the stored values. broken_ also keeps a flush from making the joint again before the
  // component is gone.
  brokenForce_ = reactionForce();
  brokenTorque_ = reactionTorque();
  broken_ = true;
  DestroyJoint();
  GameObject& object = gameObject();
  for (size_t i = 0; i < object.components().size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(object.components()[i].get());
    if (b && b->isActiveAndEnabled()) b->OnJointBreak(*this);
  }
  Destroy(this);
}

}  // namespace velbrook::engine
