#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/ChangeStamp.h"
#include "engine/core/Math.h"
#include "engine/core/loop/EngineSystem.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerContactFilter.h"

namespace velbrook::engine {

class Collider2D;
class Effector2D;
class Engine;
class Joint2D;
class Project;
class Rigidbody2D;

// The one Box2D world of a run, shared by every loaded scene. Gravity and the fixed step come
// from the project. Each fixed step, after the behaviours' OnFixedStep:
//   1. bodies and colliders that joined are put in the world; transforms moved since the last
//      step move their bodies (and reshape colliders moved relative to their body); layer and
//      collision matrix changes are applied;
//   2. effectors push the bodies inside them; pending MovePosition/MoveRotation take effect;
//   3. Box2D steps;
//   4. moved bodies write their pose back to their transforms, parents before children;
//   5. contact and trigger events are sent, then joints loaded beyond their break force break.
// Box2D lets only dynamic bodies touch; a trigger still reports the kinematic bodies inside it
// (and a kinematic trigger what it passes over), as found after each step.
class PhysicsWorld : public EngineSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  static PhysicsWorld& Get();

  void OnFixedStep(double dt) override;

  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  bool autoSyncTransforms = true;
  int velocityIterations = 8;
  int positionIterations = 3;
  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);

  // Puts bodies, colliders and joints that joined since the last step into the world.
  void Flush();
  // Moves bodies and colliders whose transforms changed.
  void SyncTransforms();
  // What a query needs first: a flush, and a sync unless switched off.
  void PrepareQuery();

  b2World& world() { return world_; }
  b2Body& ground() { return *ground_; }
  ContactTracker& contacts() { return tracker_; }
  // 1 / the last step, for joint reaction forces; 0 before the first step.
  float inverseStep() const { return inverseStep_; }

 private:
  friend class Collider2D;
  friend class Effector2D;
  friend class Joint2D;
  friend class Rigidbody2D;

  class JointGoodbye : public b2DestructionListener {
   public:
    explicit JointGoodbye(PhysicsWorld& world) : world_(world) {}
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

   private:
    PhysicsWorld& world_;
  };

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void QueueAttach(Collider2D& collider);
  void AddJoint(Joint2D& joint);
  void RemoveJoint(Joint2D& joint);
  // Joints without a Box2D joint try again at the next flush.
  void QueueJoints() { jointsQueued_.Mark(); }
  // A joint's Box2D joint came or went, or its break limits changed: the joint lists follow.
  void JointsChanged() { jointsChanged_.Mark(); }
  void AddEffector(Effector2D& effector);
  void RemoveEffector(Effector2D& effector);
  void ResortBodies() { depthsChanged_.Mark(); }
  void BodiesChanged() { bodiesChanged_.Mark(); }
  bool ShapesPending() const { return !pendingBodies_.empty() || !pendingColliders_.empty(); }
  void QueueMove(Rigidbody2D& body);
  void FlushShapes();
  void FlushJoints();

  void CheckLayerMatrix();
  void CheckLayers();
  void ApplyEffectors();
  void FindOverlaps();
  void WriteTransforms();
  void RefreshLists();
  void RefreshJointLists();
  void BreakJoints();

  b2World world_;
  b2Body* ground_ = nullptr;
  LayerContactFilter filter_;
  ContactTracker tracker_;
  JointGoodbye goodbye_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Rigidbody2D*> pendingBodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D*> pendingColliders_;
  std::vector<Joint2D*> joints_;
  // Of the joints in the world, those refreshed before each step and those that can break.
  std::vector<Joint2D*> refreshed_;
  std::vector<Joint2D*> breakable_;
  std::vector<Effector2D*> effectors_;
  std::vector<Rigidbody2D*> movers_;
  // The movers taken by the step under way.
  std::vector<Rigidbody2D*> moving_;
  // The simulated bodies that move (kinematic and dynamic) among bodies_, in the same order,
  // for the write-back, and the kinematic ones, for the overlap search.
  struct Writer {
    b2Body* body;
    Rigidbody2D* owner;
    b2Transform seen;
  };
  std::vector<Writer> writers_;
  std::vector<Rigidbody2D*> kinematics_;
  std::vector<std::pair<Collider2D*, Collider2D*>> overlaps_;
  const Project& project_;
  // What the lists above are derived from, and what of it they have taken in.
  ChangeStamp bodiesChanged_, depthsChanged_, jointsChanged_, jointsQueued_;
  StampSeen listsSeen_, sortSeen_, jointListsSeen_, jointsTried_, layersSeen_, collisionSeen_;
  float inverseStep_ = 0;
};

}  // namespace velbrook::engine
