/*
 * Runs the Box2D world and ties it to the components. Bodies, colliders and joints sign up when
 * added but get their Box2D side at a flush, bodies first, since fixtures and joints need them. A
 * fixed step syncs moved transforms, applies effectors and moves, steps Box2D, writes the new
 * poses back, sends out the contact events and last breaks overloaded joints. Derived lists such
 * as writers_ and breakable_ hold raw pointers and are rebuilt when a change counter moves, so
 * code that makes or destroys a body or joint must mark the change.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::engine {

namespace {

// Bit for bit: a change is what is looked for, and the unseen pose is a NaN.
bool SamePose(const b2Transform& a, const b2Transform& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether the object stays active once the deactivation under way has run its course; an
// ancestor already switched off takes its subtree with it.
bool StaysActive(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parentObject()) {
    if (!g->activeInHierarchy() || g->isDestroying()) return false;
  }
  return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : world_(physics::ToB2(engine.project().gravity())),
      goodbye_(*this),
      project_(engine.project()) {
  world_.SetContactListener(&tracker_);
  world_.SetContactFilter(&filter_);
  world_.SetDestructionListener(&goodbye_);
  // A default b2BodyDef is a static body at the origin; joints with no connected body are tied to
  // it.
  b2BodyDef def;
  ground_ = world_.CreateBody(&def);
  // Noting the stamp together with the masks means that only a later change of the matrix
  // refilters colliders.
  collisionSeen_.Take(project_.collisionStamp());
  filter_.SetMasks(project_.collisionMasks());
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
  auto* world = Engine::Current().GetSystem<PhysicsWorld>();
  assert(world && "no physics world in the running engine");
  return *world;
}

Vector2 PhysicsWorld::gravity() const {
  return physics::FromB2(world_.GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
  world_.SetGravity(physics::ToB2(gravity));
}

void PhysicsWorld::JointGoodbye::SayGoodbye(b2Joint* joint) {
  // Box2D calls this as a body being destroyed takes its joints along, so the pointer must go now.
  // Queueing lets the joint be made again, for instance to the ground once its connected body is
  // gone.
  auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
  if (!owner) return;
  owner->joint_ = nullptr;
  world_.QueueJoints();
  world_.JointsChanged();
}

// --- joining and leaving ---

void PhysicsWorld::AddBody(Rigidbody2D& body) {
  body.registered_ = true;
  body.transform().AddFollower(body);
  pendingBodies_.push_back(&body);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
  body.registered_ = false;
  body.transform().RemoveFollower(body);
  // These lists hold raw pointers, and a later flush or step would call into a removed body.
  std::erase(pendingBodies_, &body);
  std::erase(movers_, &body);
  std::erase(moving_, &body);
  body.movePending_ = body.rotatePending_ = false;
  if (!body.body_) return;
  body.KeepVelocities();
  // Colliders that stay active go to the next body up (or their own) at the next flush; their
  // contacts carry on if they still touch then.
  std::vector<Collider2D*> colliders = std::move(body.colliders_);
  body.colliders_.clear();
  body.childColliders_.clear();
  for (Collider2D* c : colliders) {
    bool stays = c->registered_ && StaysActive(c->gameObject());
    c->DestroyFixtures(stays);
    // Without body_ the next flush attaches the collider afresh instead of comparing bodies.
    c->body_ = nullptr;
    c->SetRigidbody(nullptr);
    c->effector_ = nullptr;
    if (stays) QueueAttach(*c);
  }
  body.DestroyBody();
  std::erase(bodies_, &body);
  BodiesChanged();
  tracker_.FlushExits();
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
  collider.registered_ = true;
  collider.transform().AddFollower(collider);
  colliders_.push_back(&collider);
  QueueAttach(collider);
}

void PhysicsWorld::QueueAttach(Collider2D& collider) {
  // pending_ mirrors membership of the queue, which keeps a collider from being queued twice.
  if (collider.pending_) return;
  collider.pending_ = true;
  pendingColliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  collider.registered_ = false;
  collider.transform().RemoveFollower(collider);
  if (collider.pending_) std::erase(pendingColliders_, &collider);
  collider.pending_ = false;
  // False because the collider leaves for good; FlushShapes passes true for one that only changes
  // bodies.
  collider.Detach(false);
  tracker_.Forget(collider);
  std::erase(colliders_, &collider);
  tracker_.FlushExits();
}

void PhysicsWorld::AddJoint(Joint2D& joint) {
  joint.registered_ = true;
  joints_.push_back(&joint);
  QueueJoints();
}

void PhysicsWorld::RemoveJoint(Joint2D& joint) {
  joint.registered_ = false;
  // Dropping a live joint also marks the joint lists as changed, so refreshed_ and breakable_ are
  // rebuilt without it before the next step uses them.
  joint.DestroyJoint();
  std::erase(joints_, &joint);
}

void PhysicsWorld::AddEffector(Effector2D& effector) {
  effector.registered_ = true;
  effectors_.push_back(&effector);
  effector.MarkColliders();
}

void PhysicsWorld::RemoveEffector(Effector2D& effector) {
  effector.registered_ = false;
  effector.MarkColliders();
  std::erase(effectors_, &effector);
}

void PhysicsWorld::QueueMove(Rigidbody2D& body) {
  // One entry per body, however many moves are asked for between steps, so StartMove runs once.
  if (std::find(movers_.begin(), movers_.end(), &body) == movers_.end()) movers_.push_back(&body);
}

// --- flushing and syncing ---

void PhysicsWorld::Flush() {
  if (ShapesPending()) FlushShapes();
  // Joints come after shapes because TryCreate needs the bodies. One that could not be made is
  // tried again only after another QueueJoints, not at each flush.
  if (jointsTried_.Look(jointsQueued_)) FlushJoints();
}

void PhysicsWorld::FlushShapes() {
  std::vector<Rigidbody2D*> bodies = std::move(pendingBodies_);
  pendingBodies_.clear();
  for (Rigidbody2D* body : bodies) {
    if (!body->registered_ || body->body_) continue;
    body->CreateBody();
    bodies_.push_back(body);
    BodiesChanged();
  }
  // Bodies first, so colliders find them; attaching never queues more bodies.
  while (!pendingColliders_.empty()) {
    // Taken out as a batch, so colliders queued while attaching go to the next round of the loop.
    std::vector<Collider2D*> colliders = std::move(pendingColliders_);
    pendingColliders_.clear();
    for (Collider2D* c : colliders) {
      c->pending_ = false;
      if (!c->registered_) continue;
      Rigidbody2D* body = c->FindBody();
      // An attached collider moves only if the body it belongs to has changed; null on both sides
      // counts as the same.
      if (c->body_) {
        if (body == c->rigidbody_) continue;
        c->Detach(true);
      }
      c->Attach(body);
    }
  }
  tracker_.FlushExits();
}

void PhysicsWorld::FlushJoints() {
  std::vector<Joint2D*> joints = joints_;
  for (Joint2D* j : joints) {
    if (j->registered_ && !j->joint_) j->TryCreate();
  }
}

void PhysicsWorld::SyncTransforms() {
  // New bodies and colliders must exist before followers hear of moved transforms; the flush at
  // the end takes in whatever that may queue.
  if (ShapesPending()) FlushShapes();
  CheckLayerMatrix();
  CheckLayers();
  Transform::TellFollowers();
  Flush();
}

void PhysicsWorld::CheckLayers() {
  // The stamp covers all objects, so one change anywhere leads to this pass, and only colliders
  // whose own layer differs are refiltered.
  if (!layersSeen_.Look(GameObject::layersStamp())) return;
  for (Collider2D* c : colliders_) {
    int layer = c->gameObject().layer();
    if (!c->body_ || layer == c->layer_) continue;
    c->layer_ = layer;
    // Box2D does not ask the filter again for existing contacts until told to.
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

void PhysicsWorld::PrepareQuery() {
  if (autoSyncTransforms) {
    SyncTransforms();
  } else {
    // New and removed components still count, but moved transforms wait for the next sync.
    Flush();
  }
}

void PhysicsWorld::CheckLayerMatrix() {
  if (!collisionSeen_.Look(project_.collisionStamp())) return;
  filter_.SetMasks(project_.collisionMasks());
  for (Collider2D* c : colliders_) {
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

// --- the step ---

void PhysicsWorld::OnFixedStep(double dt) {
  // Also keeps the division below finite; a dt of 0.02 gives an inverse step of 50.
  if (dt <= 0) return;
  inverseStep_ = static_cast<float>(1.0 / dt);
  SyncTransforms();
  RefreshJointLists();
  for (Joint2D* j : refreshed_) j->BeforeStep();
  ApplyEffectors();
  // Swapped, not moved, so that both lists keep their room from step to step.
  moving_.swap(movers_);
  movers_.clear();
  for (Rigidbody2D* body : moving_) body->StartMove(inverseStep_);
  tracker_.SetInStep(true);
  world_.Step(static_cast<float>(dt), velocityIterations, positionIterations);
  FindOverlaps();
  tracker_.SetInStep(false);
  for (Rigidbody2D* body : moving_) body->EndMove();
  moving_.clear();
  WriteTransforms();
  // Sent after the poses are written, so callbacks see the transforms of this step, and outside
  // Step, where Box2D does not allow bodies to be made or destroyed.
  tracker_.DispatchStep();
  BreakJoints();
}

namespace {

// Trigger overlaps of one kinematic body's shapes with shapes Box2D makes no contacts for.
class OverlapFinder : public b2QueryCallback {
 public:
  OverlapFinder(LayerContactFilter& filter, std::vector<std::pair<Collider2D*, Collider2D*>>& out)
      : filter_(filter), out_(out) {}
  void Find(b2Fixture& fixture, int32 child) {
    fixture_ = &fixture;
    child_ = child;
    own_ = Collider2D::OfFixture(&fixture);
    fixture.GetBody()->GetWorld()->QueryAABB(this, fixture.GetAABB(child));
  }
  bool ReportFixture(b2Fixture* other) override {
    b2Body* body = other->GetBody();
    Collider2D* collider = Collider2D::OfFixture(other);
    // Box2D makes contacts once one of the two bodies is dynamic, so those pairs are left to it.
    if (!collider || body == fixture_->GetBody() || body->GetType() == b2_dynamicBody) return true;
    if (!fixture_->IsSensor() && !other->IsSensor()) return true;
    // Between two kinematic bodies the pair is found once, from its first collider.
    if (body->GetType() == b2_kinematicBody && collider->id().index < own_->id().index) return true;
    // QueryAABB does not consult the contact filter, so it is asked here.
    if (!filter_.ShouldCollide(fixture_, other)) return true;
    for (int32 i = 0; i < other->GetShape()->GetChildCount(); ++i) {
      if (!b2TestOverlap(fixture_->GetShape(), child_, other->GetShape(), i,
                         fixture_->GetBody()->GetTransform(), body->GetTransform()))
        continue;
      std::pair<Collider2D*, Collider2D*> pair{own_, collider};
      if (std::find(out_.begin(), out_.end(), pair) == out_.end()) out_.push_back(pair);
      break;
    }
    return true;
  }

 private:
  LayerContactFilter& filter_;
  std::vector<std::pair<Collider2D*, Collider2D*>>& out_;
  b2Fixture* fixture_ = nullptr;
  int32 child_ = 0;
  Collider2D* own_ = nullptr;
};

}  // namespace

void PhysicsWorld::FindOverlaps() {
  RefreshLists();
  overlaps_.clear();
  OverlapFinder finder(filter_, overlaps_);
  for (Rigidbody2D* body : kinematics_) {
    for (Collider2D* c : body->colliders_) {
      for (b2Fixture* f : c->fixtures_) {
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
          finder.Find(*f, child);
      }
    }
  }
  tracker_.SetOverlaps(overlaps_);
}

void PhysicsWorld::ApplyEffectors() {
  if (effectors_.empty()) return;
  tracker_.ForEachEffectorOverlap([](Effector2D& effector, Collider2D& source, Collider2D& target) {
    effector.Apply(source, target);
  });
  for (Effector2D* e : effectors_) e->EndStep();
}

void PhysicsWorld::WriteTransforms() {
  if (sortSeen_.Look(depthsChanged_)) {
    std::stable_sort(
        bodies_.begin(), bodies_.end(),
        [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
    // writers_ follows the order of bodies_, so it must be rebuilt after a sort.
    BodiesChanged();
  }
  RefreshLists();
  // Only a body that moved writes: a transform moved from outside is read at the next step.
  // Most bodies of a settled world have not; the pose each had at the last look, kept here
  // beside its Box2D body, tells them apart without touching their components.
  for (Writer& w : writers_) {
    const b2Transform& now = w.body->GetTransform();
    if (SamePose(now, w.seen)) continue;
    w.seen = now;
    Rigidbody2D& body = *w.owner;
    // A rebuilt list has no seen poses, so unmoved bodies get past the first test; this one keeps
    // them from writing.
    if (now.p == body.writtenPosition_ && w.body->GetAngle() == body.writtenAngle_) continue;
    body.WritePose();
  }
}

void PhysicsWorld::RefreshLists() {
  if (!listsSeen_.Look(bodiesChanged_)) return;
  kinematics_.clear();
  writers_.clear();
  // In the order of bodies_: parents write before children, and overlapping pairs keep opening
  // in the same order.
  for (Rigidbody2D* body : bodies_) {
    if (!body->body_ || body->bodyType_ == RigidbodyType2D::Static || !body->simulated_) continue;
    if (body->bodyType_ == RigidbodyType2D::Kinematic) kinematics_.push_back(body);
    // Seen as nowhere, so the first look asks the body.
    b2Transform nowhere;
    nowhere.p.Set(NAN, NAN);
    writers_.push_back({body->body_, body, nowhere});
  }
}

void PhysicsWorld::RefreshJointLists() {
  if (!jointListsSeen_.Look(jointsChanged_)) return;
  refreshed_.clear();
  breakable_.clear();
  for (Joint2D* j : joints_) {
    // Both lists hold only joints with a Box2D side, which lets their users follow joint_ without
    // a check.
    if (!j->joint_) continue;
    if (j->refreshedBeforeStep_) refreshed_.push_back(j);
    // One finite limit is enough to be watched; no load exceeds infinity.
    if (!std::isinf(j->breakForce_) || !std::isinf(j->breakTorque_)) breakable_.push_back(j);
  }
}

void PhysicsWorld::BreakJoints() {
  // The contact callbacks just sent may have added or removed joints.
  RefreshJointLists();
  std::vector<Joint2D*> breaking;
  for (Joint2D* j : breakable_) {
    float force = j->joint_->GetReactionForce(inverseStep_).Length();
    float torque = std::fabs(j->joint_->GetReactionTorque(inverseStep_));
    // Strictly more than the limit: with breakForce 100, a force of exactly 100 holds.
    if (force > j->breakForce_ || torque > j->breakTorque_) breaking.push_back(j);
  }
  // A break callback may remove other joints.
  for (Joint2D* j : breaking) {
    if (j->registered_ && j->joint_) j->Break();
  }
}

}  // namespace velbrook::engine
