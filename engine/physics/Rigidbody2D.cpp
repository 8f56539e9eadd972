/*
 * Ties a game object's transform and settings to a body in the Box2D world. Settings live in
 * fields and are copied to the body while there is one, so it can be built from them at any time.
 * ReadTransform carries a moved transform into the body, and WritePose carries the body's pose
 * back; MarkSynced records where the two agree, so a write is not taken for a new move. StartMove
 * and EndMove bracket a step to carry out MovePosition and MoveRotation. Angles are degrees
 * outside and mostly radians towards Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace velbrook::engine {
namespace {

using physics::FromB2;
using physics::ToB2;
using physics::TurnAboutZ;

// Serves both as a distance and as an angle in radians; a smaller difference between transform and
// body counts as rounding.
constexpr float kPoseTolerance = 1e-6f;

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// The angle equal to `target` (radians, any turn) nearest to `near`, so bodies keep their turns.
float NearestTurn(float near, float target) {
  // With near at 350 degrees and target at 10 the result is 370 degrees, a turn of +20 rather than
  // -340.
  return near + math::DeltaAngle(near * math::kRad2Deg, target * math::kRad2Deg) * math::kDeg2Rad;
}

}  // namespace

// Properties go through the setters, so a value set by reflection also reaches a body that already
// exists.
void Rigidbody2D::Describe(TypeDescriber<Rigidbody2D>& d) {
  d.Base<Behaviour>()
      .Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
      .Property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated)
      .Property("useAutoMass", &Rigidbody2D::useAutoMass, &Rigidbody2D::SetUseAutoMass)
      .Property("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
      .Property("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag)
      .Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag)
      .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
      .Property("constraints", &Rigidbody2D::constraints, &Rigidbody2D::SetConstraints)
      .Property("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode,
                &Rigidbody2D::SetCollisionDetectionMode)
      .Property("sleepMode", &Rigidbody2D::sleepMode, &Rigidbody2D::SetSleepMode)
      .Method("SetSimulated", &Rigidbody2D::SetSimulated)
      .Method("SetIsKinematic", &Rigidbody2D::SetIsKinematic)
      .Method("SetMass", &Rigidbody2D::SetMass)
      .Method("SetGravityScale", &Rigidbody2D::SetGravityScale)
      .Method("SetFreezeRotation", &Rigidbody2D::SetFreezeRotation)
      .Method("WakeUp", &Rigidbody2D::WakeUp)
      .Method("Sleep", &Rigidbody2D::Sleep);
}

// The Box2D body is made at a flush, not necessarily here, so body_ can still be null after
// enabling.
void Rigidbody2D::OnEnable() {
  PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody2D::OnTransformMoved() {
  if (body_ && TransformMoved()) ReadTransform();
}

// Flushes the world so that a body enabled a moment ago can be used at once. The result is null
// for one that is not registered, so callers must check it.
b2Body* Rigidbody2D::EnsureBody() const {
  if (!body_ && registered_) PhysicsWorld::Get().Flush();
  return body_;
}

// Builds the body from the transform and the stored fields. body_ has to be set before MarkSynced,
// ApplyMass and ApplyConstraints, which work on it.
void Rigidbody2D::CreateBody() {
  PhysicsWorld& world = PhysicsWorld::Get();
  Transform& t = transform();
  Vector3 position = t.position();
  Vector3 euler = t.eulerAngles();
  b2BodyDef def;
  def.type = ToB2(bodyType_);
  def.position.Set(position.x, position.y);
  def.angle = euler.z * math::kDeg2Rad;
  // These fields hold what was set while there was no body, or what KeepVelocities saved from an
  // earlier one.
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = angularVelocity_ * math::kDeg2Rad;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
  def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  def.fixedRotation = freezeRotation();
  def.bullet = collisionDetection_ == CollisionDetectionMode2D::Continuous;
  def.enabled = simulated_;
  // The way back from a Box2D body to this object, which must therefore outlive the body.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world.world().CreateBody(&def);
  // Box2D knows only the turn about z; the other two angles are kept here for WritePose to put
  // back.
  eulerX_ = euler.x;
  eulerY_ = euler.y;
  MarkSynced(transform());
  depth_ = Depth();
  world.ResortBodies();
  ApplyMass();
  ApplyConstraints();
  // Colliders below that belonged to a body further up, or to none, belong to this one now.
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>()) {
    if (c->registered_ && c->body_ && c->rigidbody_ != this && c->FindBody() == this)
      world.QueueAttach(*c);
  }
  world.QueueJoints();
}

// Needs a body. Box2D destroys a body's joints along with it, so the constraint joint goes first
// and its pointer is cleared. Live velocities are lost unless KeepVelocities ran before.
void Rigidbody2D::DestroyBody() {
  DestroyConstraintJoint();
  PhysicsWorld::Get().world().DestroyBody(body_);
  body_ = nullptr;
}

// Saves the live velocities in the fields CreateBody reads, so a body built anew goes on at the
// same speed.
void Rigidbody2D::KeepVelocities() {
  if (!body_) return;
  velocity_ = FromB2(body_->GetLinearVelocity());
  angularVelocity_ = body_->GetAngularVelocity() * math::kRad2Deg;
}

// Starts again from the mass the shapes give, then lays the chosen mass and centre over it. Needed
// after whatever makes Box2D recompute mass data, since that discards both choices. Bodies that
// are not dynamic have no mass in Box2D and are skipped.
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  // Box2D keeps inertia about the body origin.
  float centroidInertia = data.I - data.mass * b2Dot(data.center, data.center);
  if (!useAutoMass_ && mass_ > 0) {
    float ratio = mass_ / data.mass;
    centroidInertia *= ratio;
    data.mass = mass_;
  }
  if (hasCenterOfMass_) data.center = ToB2(centerOfMass_);
  data.I = centroidInertia + data.mass * b2Dot(data.center, data.center);
  body_->SetMassData(&data);
}

void Rigidbody2D::DestroyConstraintJoint() {
  if (!constraintJoint_) return;
  PhysicsWorld::Get().world().DestroyJoint(constraintJoint_);
  constraintJoint_ = nullptr;
}

// Box2D has no axis locks: a frozen axis is a joint to the ground, a wheel joint that keeps the
// body on a line for one axis, a pin for both.
void Rigidbody2D::ApplyConstraints() {
  if (!body_) return;
  // SetFixedRotation recomputes the mass from the shapes, so the chosen mass and centre have to be
  // applied again.
  if (body_->IsFixedRotation() != freezeRotation()) {
    body_->SetFixedRotation(freezeRotation());
    ApplyMass();
  }
  // The joint is made anew on each call, anchored where the body is now. Code that moves a body
  // with a frozen axis must call this afterwards, or the old joint pulls it back.
  DestroyConstraintJoint();
  bool freezeX = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
  bool freezeY = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
  if (bodyType_ != RigidbodyType2D::Dynamic || (!freezeX && !freezeY)) return;
  b2World& world = PhysicsWorld::Get().world();
  b2Body& ground = PhysicsWorld::Get().ground();
  b2Vec2 v = body_->GetLinearVelocity();
  // Speed along a frozen axis is dropped here rather than left for the joint to fight.
  if (freezeX) v.x = 0;
  if (freezeY) v.y = 0;
  body_->SetLinearVelocity(v);
  if (freezeX && freezeY) {
    b2RevoluteJointDef pin;
    // The pin holds the body's origin but lets it turn; a frozen rotation is handled apart, by the
    // fixed rotation flag.
    pin.Initialize(&ground, body_, body_->GetPosition());
    constraintJoint_ = world.CreateJoint(&pin);
    return;
  }
  b2WheelJointDef line;
  // The axis is the direction left free: freezing x gives (0, 1), so the body can still slide
  // along y.
  line.Initialize(&ground, body_, body_->GetPosition(), freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
  // Zero stiffness switches off the wheel joint's spring, which would otherwise draw the body back
  // along the free axis.
  line.stiffness = 0;
  line.damping = 0;
  constraintJoint_ = world.CreateJoint(&line);
}

// Counts the transforms above this one: 0 for a root, 2 for a grandchild. The world sorts by it to
// write parents before children.
int Rigidbody2D::Depth() const {
  int depth = 0;
  for (const Transform* t = transform().parent(); t; t = t->parent()) ++depth;
  return depth;
}

// Moves the body to where its transform now is. The stamp is taken first, so a change that leaves
// the pose alone, such as one of scale, is not examined again.
void Rigidbody2D::ReadTransform() {
  Transform& t = transform();
  synced_.Take(t.worldStamp());
  int depth = Depth();
  // A new parent can change the depth without changing the pose, so this comes before the early
  // return.
  if (depth != depth_) {
    depth_ = depth;
    PhysicsWorld::Get().ResortBodies();
  }
  Vector3 position = t.position();
  Vector3 euler = t.eulerAngles();
  eulerX_ = euler.x;
  eulerY_ = euler.y;
  b2Vec2 p(position.x, position.y);
  float angle = NearestTurn(body_->GetAngle(), euler.z * math::kDeg2Rad);
  bool moved = b2DistanceSquared(p, body_->GetPosition()) > kPoseTolerance * kPoseTolerance ||
               std::fabs(angle - body_->GetAngle()) > kPoseTolerance;
  if (!moved) return;
  body_->SetTransform(p, angle);
  MarkSynced(t);
  if (simulated_) body_->SetAwake(bodyType_ != RigidbodyType2D::Static);
  // SetTransform does not wake bodies resting on this one; they would sleep on in mid-air after it
  // has gone.
  for (Collider2D* c : colliders_) c->WakeTouching();
  if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX) ||
      HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY))
    ApplyConstraints();
}

// Copies the body's pose to the transform. Needs a body, and parents must be written first,
// because a child's world z and its x and y angles depend on them.
void Rigidbody2D::WritePose() {
  Transform& t = *followed();
  if (!synced_.Saw(t.worldStamp())) {
    // A parent body moved this transform in the same pass; its x and y angles may have changed.
    Vector3 euler = t.eulerAngles();
    eulerX_ = euler.x;
    eulerY_ = euler.y;
  }
  const b2Transform& pose = body_->GetTransform();
  const b2Vec2& p = pose.p;
  // With no tilt about x or y, the rotation comes straight from the sine and cosine Box2D holds;
  // otherwise it is built from three angles.
  Quaternion q =
      eulerX_ == 0 && eulerY_ == 0
          ? TurnAboutZ(pose.q)
          : math::EulerToQuaternion({eulerX_, eulerY_, body_->GetAngle() * math::kRad2Deg});
  // Box2D has no z, so the transform keeps its own. Without a parent the local z is the world z.
  float z = t.parent() ? t.position().z : t.localPosition().z;
  t.SetPositionAndRotationAsFollower({p.x, p.y, z}, q);
  MarkSynced(t);
  // Colliders on this object are not told of the body's own write; those below it are, and
  // are marked as having seen it so the move is not taken for a change of shape.
  for (Collider2D* c : childColliders_) c->seen_.Take(c->followed()->worldStamp());
}

// Needs a body. Call it after the pose has been set on both sides, as it records the transform's
// stamp and the body's pose as agreeing.
void Rigidbody2D::MarkSynced(const Transform& t) {
  synced_.Take(t.worldStamp());
  writtenPosition_ = body_->GetPosition();
  writtenAngle_ = body_->GetAngle();
}

// --- settings ---

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  if (!body_) return;
  PhysicsWorld::Get().BodiesChanged();
  ContactTracker& tracker = PhysicsWorld::Get().contacts();
  // SetType destroys the body's Box2D contacts, although its colliders may still be touching the
  // same things. The tracker is told to keep contacts for just that call.
  tracker.SetKeepContacts(true);
  body_->SetType(ToB2(type));
  tracker.SetKeepContacts(false);
  if (type == RigidbodyType2D::Dynamic) {
    for (Collider2D* c : colliders_) tracker.HoldOverlaps(*c);
  }
  // SetType also recomputes the mass from the shapes, and the constraint joint exists only for a
  // dynamic body, so both are redone for the new type.
  ApplyMass();
  ApplyConstraints();
  for (Collider2D* c : colliders_) c->WakeTouching();
  tracker.FlushExits();
}

// False gives a dynamic body even if it was static before.
void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated_ == simulated) return;
  simulated_ = simulated;
  if (!body_) return;
  PhysicsWorld::Get().BodiesChanged();
  // The body stays in the world with its settings and velocity; Box2D only takes its shapes out of
  // collision.
  body_->SetEnabled(simulated);
  ContactTracker& tracker = PhysicsWorld::Get().contacts();
  if (!simulated) {
    for (Collider2D* c : colliders_) tracker.EndOverlaps(*c);
  }
  tracker.FlushExits();
}

// Box2D reports 0 for static and kinematic bodies, so the stored mass is returned for those and
// before the body exists.
float Rigidbody2D::mass() const {
  if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
  return mass_;
}

void Rigidbody2D::SetMass(float mass) {
  if (mass_ == mass) return;
  mass_ = mass;
  // Under auto mass the value is just stored, and takes effect once auto mass is switched off.
  if (!useAutoMass_) ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
  if (useAutoMass_ == autoMass) return;
  useAutoMass_ = autoMass;
  ApplyMass();
}

// In the body's local space. A live body gives the centre in use, which without a chosen one is
// computed from the shapes.
Vector2 Rigidbody2D::centerOfMass() const {
  if (body_) return FromB2(body_->GetLocalCenter());
  return hasCenterOfMass_ ? centerOfMass_ : Vector2(0, 0);
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
  hasCenterOfMass_ = true;
  centerOfMass_ = local;
  ApplyMass();
}

// ApplyMass begins by resetting to the shapes' own centre, so clearing the flag is enough to bring
// it back.
void Rigidbody2D::ResetCenterOfMass() {
  hasCenterOfMass_ = false;
  ApplyMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
  if (body_) return FromB2(body_->GetWorldCenter());
  return transform().TransformPoint(Vector3(centerOfMass(), 0));
}

// About the centre of mass, whereas Box2D gives it about the body origin: with I 10, mass 4 and
// centre (1, 0) the result is 6.
float Rigidbody2D::inertia() const {
  if (!body_) return 0;
  b2Vec2 c = body_->GetLocalCenter();
  return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

// While a body exists it holds the true velocity; the field may be out of date until
// KeepVelocities.
Vector2 Rigidbody2D::velocity() const {
  return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * math::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  // Box2D would turn a body of fixed rotation at a set speed; a frozen turn means none.
  if (freezeRotation()) degreesPerSecond = 0;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  if (constraints_ == constraints) return;
  constraints_ = constraints;
  ApplyConstraints();
}

// Changes the one flag and leaves frozen axes as they are.
void Rigidbody2D::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                        : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  collisionDetection_ = mode;
  if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

// StartAsleep matters when the body is created; on a live body it just allows sleep and does not
// cause it.
void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
  sleepMode_ = mode;
  if (body_) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

// --- pose and moves ---

Vector2 Rigidbody2D::position() const {
  if (body_) return FromB2(body_->GetPosition());
  Vector3 p = transform().position();
  return {p.x, p.y};
}

// A teleport: the body jumps without sweeping what lies between, and the transform follows at
// once. Without a body the transform alone is moved, keeping its z.
void Rigidbody2D::SetPosition(Vector2 position) {
  b2Body* body = EnsureBody();
  if (!body) {
    Vector3 p = transform().position();
    transform().SetPosition({position.x, position.y, p.z});
    return;
  }
  body->SetTransform(ToB2(position), body->GetAngle());
  if (simulated_ && bodyType_ != RigidbodyType2D::Static) body->SetAwake(true);
  WritePose();
  // Anchors a frozen axis at the new place.
  ApplyConstraints();
}

float Rigidbody2D::rotation() const {
  // Whole turns are kept here, so a body that has turned once and a bit can give 370.
  if (body_) return body_->GetAngle() * math::kRad2Deg;
  return transform().eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
  b2Body* body = EnsureBody();
  if (!body) {
    Vector3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, e.y, degrees});
    return;
  }
  // The constraint joint can stay, since its anchor is the body's origin and turning does not move
  // that.
  body->SetTransform(body->GetPosition(), degrees * math::kDeg2Rad);
  if (simulated_ && bodyType_ != RigidbodyType2D::Static) body->SetAwake(true);
  WritePose();
}

// Only notes the target; the next fixed step carries it out through StartMove. A second call
// before then replaces the first, and a call while not registered is dropped.
void Rigidbody2D::MovePosition(Vector2 position) {
  if (!registered_) return;
  movePending_ = true;
  moveTarget_ = position;
  PhysicsWorld::Get().QueueMove(*this);
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!registered_) return;
  rotatePending_ = true;
  rotateTarget_ = degrees;
  PhysicsWorld::Get().QueueMove(*this);
}

// Gives the body the velocity that covers the distance in exactly one step: 0.1 units at an
// inverse step of 50 is a speed of 5. EndMove then restores the old velocity.
void Rigidbody2D::StartMove(float inverseStep) {
  bool move = movePending_, rotate = rotatePending_;
  // Cleared before the check below, so a move asked of a body that is not simulated is dropped
  // rather than carried out later.
  movePending_ = rotatePending_ = false;
  if (!body_ || !simulated_) return;
  b2Vec2 target = move ? ToB2(moveTarget_) : body_->GetPosition();
  float angle =
      rotate ? NearestTurn(body_->GetAngle(), rotateTarget_ * math::kDeg2Rad) : body_->GetAngle();
  b2Vec2 travel = target - body_->GetPosition();
  float turn = angle - body_->GetAngle();
  // Box2D caps the travel of one step; a longer move jumps instead of sweeping.
  bool jump = bodyType_ == RigidbodyType2D::Static ||
              b2Dot(travel, travel) > 0.99f * b2_maxTranslationSquared ||
              turn * turn > 0.99f * b2_maxRotationSquared;
  if (jump) {
    body_->SetTransform(target, angle);
    if (bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
    return;
  }
  restoreVelocity_ = true;
  savedVelocity_ = FromB2(body_->GetLinearVelocity());
  // In radians per second as Box2D gives it, unlike angularVelocity_, so EndMove puts it back
  // unconverted.
  savedAngularVelocity_ = body_->GetAngularVelocity();
  // The part not asked for keeps its velocity: MoveRotation alone does not stop a body that is
  // travelling.
  if (move) body_->SetLinearVelocity(inverseStep * travel);
  if (rotate) body_->SetAngularVelocity(inverseStep * turn);
  body_->SetAwake(true);
}

// Does nothing after a jump, which leaves restoreVelocity_ unset. The velocity from before the
// move returns, so what the step did to it is discarded.
void Rigidbody2D::EndMove() {
  if (!restoreVelocity_) return;
  restoreVelocity_ = false;
  if (!body_) return;
  body_->SetLinearVelocity(ToB2(savedVelocity_));
  body_->SetAngularVelocity(savedAngularVelocity_);
}

// --- forces ---

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Makes the body if need be, so a force given right after enabling is not lost.
  b2Body* body = EnsureBody();
  if (!body || !simulated_) return;
  if (mode == ForceMode2D::Impulse) {
    // An impulse changes the velocity at once, by 3 for an impulse of 6 on mass 2; a force acts
    // over the coming step.
    body->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    body->ApplyForceToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
  b2Body* body = EnsureBody();
  if (!body) return;
  // Turns the vector by the body's angle: at 90 degrees, (1, 0) becomes (0, 1).
  AddForce(FromB2(body->GetWorldVector(ToB2(force))), mode);
}

// Off the centre of mass this also turns the body.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPosition, ForceMode2D mode) {
  b2Body* body = EnsureBody();
  if (!body || !simulated_) return;
  if (mode == ForceMode2D::Impulse) {
    body->ApplyLinearImpulse(ToB2(force), ToB2(worldPosition), true);
  } else {
    body->ApplyForce(ToB2(force), ToB2(worldPosition), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* body = EnsureBody();
  if (!body || !simulated_) return;
  if (mode == ForceMode2D::Impulse) {
    body->ApplyAngularImpulse(torque, true);
  } else {
    body->ApplyTorque(torque, true);
  }
}

// Adds the speed due to spin: at 2 radians per second, a point 1 unit right of the centre of mass
// gains (0, 2). Without a body the spin is left out.
Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
  if (!body_) return velocity_;
  return FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

// Asks without a flush, so a body not made yet counts as not awake.
bool Rigidbody2D::IsAwake() const {
  return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (b2Body* body = EnsureBody()) body->SetAwake(true);
}

// Box2D also zeroes the velocities and pending forces of a body put to sleep.
void Rigidbody2D::Sleep() {
  if (b2Body* body = EnsureBody()) body->SetAwake(false);
}

// True as soon as one of this body's colliders touches the other; with no colliders it is false.
bool Rigidbody2D::IsTouching(const Collider2D& other) const {
  ContactTracker& tracker = PhysicsWorld::Get().contacts();
  for (const Collider2D* c : colliders_) {
    if (tracker.IsTouching(*c, other)) return true;
  }
  return false;
}

bool Rigidbody2D::IsTouchingLayers(LayerMask mask) const {
  ContactTracker& tracker = PhysicsWorld::Get().contacts();
  for (const Collider2D* c : colliders_) {
    if (tracker.IsTouchingLayers(*c, mask.value)) return true;
  }
  return false;
}

}  // namespace velbrook::engine
