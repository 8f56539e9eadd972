#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <box2d/b2_fixture.h>

#include "engine/core/Math.h"
#include "engine/core/files/Project.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Contact;

namespace velbrook::engine {

class Effector2D;
class GameObject;
class Rigidbody2D;
struct ContactFilter2D;

// Takes a collider's shapes in the collider's local space (offset included) and adds them to
// the body they belong to, placed and scaled by the transforms. Shapes that would be degenerate
// after scaling are left out.
class ShapeSink {
 public:
  void AddCircle(Vector2 center, float radius);
  // A convex outline; longer outlines are split into pieces the engine can take.
  void AddPolygon(std::span<const Vector2> points);
  void AddEdge(Vector2 a, Vector2 b);
  // The transform's scale, for shapes that keep their proportions (capsules).
  Vector2 scale() const { return scale_; }

 private:
  friend class Collider2D;
  ShapeSink(Collider2D& collider, b2Body& body, const b2FixtureDef& def);
  Vector2 Map(Vector2 local) const;
  void Add(const b2Shape& shape);

  Collider2D& collider_;
  b2Body& body_;
  b2FixtureDef def_;
  Vector2 scale_{1, 1};
  float cos_ = 1, sin_ = 0;
  Vector2 translation_{0, 0};
};

// Base of the 2D colliders. A collider belongs to the nearest enabled Rigidbody2D on its object
// or above it; without one it stands still on a static body of its own. Its shapes follow the
// transform: moving or scaling a collider's object relative to its body reshapes it before the
// next step, without ending contacts that still touch.
class Collider2D : public Behaviour, public TransformFollower {
 public:
  bool isTrigger() const { return isTrigger_; }
  // Changing it ends current contacts and triggers; they begin anew as the other kind.
  void SetIsTrigger(bool trigger);
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  // Mass per unit area, used by bodies with automatic mass.
  float density() const { return density_; }
  void SetDensity(float density);
  bool usedByEffector() const { return usedByEffector_; }
  void SetUsedByEffector(bool used);
  // From sharedMaterial when it is set, else the collider's own values.
  float friction() const;
  void SetFriction(float friction);
  float bounciness() const;
  void SetBounciness(float bounciness);
  const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

  // The body the collider belongs to, or null when it has none.
  Rigidbody2D* attachedRigidbody() const;
  // True while its shapes are in the world: enabled, active, and its body simulated.
  bool isInWorld() const;
  // World-space box around its shapes; empty while not in the world.
  Rect bounds() const;
  bool OverlapPoint(Vector2 worldPoint) const;
  // As of the last step; overlapping counts for triggers.
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(LayerMask mask = LayerMask{0xFFFFFFFFu}) const;
  int OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const;
  int shapeCount() const { return static_cast<int>(fixtures_.size()); }
  // The collider a Box2D fixture belongs to.
  static Collider2D* OfFixture(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
  }
  // The layer its shapes are filtered by: the object's layer as of the last step.
  int filterLayer() const { return layer_; }

  void OnEnable() override;
  void OnDisable() override;
  // Moved relative to its body, it is reshaped at the next step (or query); on a body of its
  // own, the body follows.
  void OnTransformMoved() override;

  static void Describe(TypeDescriber<Collider2D>& d);

 protected:
  virtual void BuildShapes(ShapeSink& sink) const = 0;
  // Derived setters call this after a change of geometry.
  void Reshape();

 private:
  friend class ContactTracker;
  friend class Effector2D;
  friend class BuoyancyEffector2D;
  friend class LayerContactFilter;
  friend class Physics2D;
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class ShapeSink;

  struct RelativePose {
    Vector2 translation{0, 0};
    float angle = 0;
    Vector2 scale{1, 1};
    // Equal up to rounding.
    bool Near(const RelativePose& other) const;
  };

  // Puts the shapes on `body` (null: a static body of its own).
  void Attach(Rigidbody2D* body);
  // Removes the shapes; with `keepContacts` pairs that touch again in the next step go on.
  void Detach(bool keepContacts);
  void BuildFixtures();
  void DestroyFixtures(bool keepContacts);
  RelativePose ComputeRelativePose() const;
  Rigidbody2D* FindBody() const;
  void ApplyMaterial();
  bool Owns(const b2Contact* contact) const;
  // Wakes the own body and the bodies touching this collider, so contacts get updated.
  void WakeTouching();
  // Checks a transform change since the last step: reshape, teleport or change of body.
  void SyncTransform();

  // The followed transform's stamp when last looked at, beside the follower's pointer to it; for
  // a collider below its body the body's write-back takes it.
  StampSeen seen_;
  bool isTrigger_ = false;
  Vector2 offset_{0, 0};
  float density_ = 1;
  bool usedByEffector_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  std::shared_ptr<PhysicsMaterial2D> material_;

  b2Body* body_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  bool ownsBody_ = false;
  std::vector<b2Fixture*> fixtures_;
  RelativePose pose_;
  int layer_ = 0;
  Effector2D* effector_ = nullptr;
  bool registered_ = false;
  bool pending_ = false;
  void SetRigidbody(Rigidbody2D* body) {
    rigidbody_ = body;
    receivers_.components.Forget();
    receivers_.behaviours.Forget();
  }

  // The behaviours that take contact or trigger events: those of its object, then, for a
  // collider on a child of its body, those of the body's object, each with its hooks and the
  // hooks it takes while live (none while not). The list is rebuilt once either object's
  // component list changed or the collider joined another body; the live hooks are read again
  // once any behaviour changed, which one look at the behaviours stamp rules out. The first
  // receiver is kept beside the stamp, as most colliders have one and every event reads it.
  struct Receiver {
    Behaviour* behaviour;
    uint32_t hooks;
    uint32_t liveHooks;
  };
  struct Receivers {
    StampSeen behaviours;
    Receiver first{};
    uint16_t count = 0;
    uint16_t busy = 0;
    std::vector<Receiver> rest;
    StampSeen components;

    void Add(Receiver receiver) {
      if (count++ == 0) {
        first = receiver;
      } else {
        rest.push_back(receiver);
      }
    }
    template <class F>
    void ForEach(F&& visit) {
      if (count) visit(first);
      for (Receiver& receiver : rest) visit(receiver);
    }
  };
  Receivers receivers_;
};

}  // namespace velbrook::engine
