#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/files/Project.h"

namespace velbrook::engine {

class Collider2D;
class Rigidbody2D;
class Transform;
template <class T>
class TypeDescriber;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float distance = 0;
  // Of the cast's length; 0 for a cast that starts inside the collider.
  float fraction = 0;

  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

// Which colliders an overlap test counts. The default counts every solid collider.
struct ContactFilter2D {
  bool useTriggers = false;
  bool useLayerMask = false;
  LayerMask layerMask{0xFFFFFFFFu};

  // Everything, triggers included.
  static ContactFilter2D NoFilter() { return {true, false, LayerMask{0xFFFFFFFFu}}; }
  bool Accepts(const Collider2D& collider) const;

  static void Describe(TypeDescriber<ContactFilter2D>& d);
};

// Queries on the physics world and its settings. Queries see bodies and colliders as of the
// last step; with autoSyncTransforms (the default) transforms moved since are taken first.
// Disabled colliders and bodies that are not simulated are never found.
class Physics2D {
 public:
  static constexpr uint32_t kIgnoreRaycastLayer = 2;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Whether queries (not overlap tests with a filter) find trigger colliders. Default true.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Whether a cast that starts inside a collider reports it at distance 0. Default true.
  static bool queriesStartInColliders();
  static void SetQueriesStartInColliders(bool start);
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool sync);
  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);
  static int velocityIterations();
  static void SetVelocityIterations(int iterations);
  static int positionIterations();
  static void SetPositionIterations(int iterations);
  // The layer matrix of the project; a change takes effect at the next step.
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

  // The nearest collider along the ray, on the given layers.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              LayerMask layerMask = LayerMask{kDefaultRaycastLayers});
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = kInfinity,
                                              LayerMask layerMask = LayerMask{
                                                  kDefaultRaycastLayers});
  static RaycastHit2D Linecast(Vector2 start, Vector2 end,
                               LayerMask layerMask = LayerMask{kDefaultRaycastLayers});

  static Collider2D* OverlapPoint(Vector2 point,
                                  LayerMask layerMask = LayerMask{kDefaultRaycastLayers});
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask layerMask = LayerMask{
                                                                     kDefaultRaycastLayers});
  // The same into `results` (cleared first), for callers that keep the vector; returns the count.
  static int OverlapPointAll(Vector2 point, LayerMask layerMask, std::vector<Collider2D*>& results);
  static Collider2D* OverlapCircle(Vector2 center, float radius,
                                   LayerMask layerMask = LayerMask{kDefaultRaycastLayers});
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                   LayerMask layerMask = LayerMask{
                                                       kDefaultRaycastLayers});
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                LayerMask layerMask = LayerMask{kDefaultRaycastLayers});
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                LayerMask layerMask = LayerMask{
                                                    kDefaultRaycastLayers});
  // Colliders overlapping `collider` (never itself) that the filter accepts; returns the count.
  static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& results);

  // Moves bodies and colliders whose transforms changed since the last step.
  static void SyncTransforms();
};

}  // namespace velbrook::engine
