/*
 * Answers ray casts and overlap tests on the Box2D world, and passes the physics settings through
 * to PhysicsWorld or the project. A query first calls PrepareQuery, so queued bodies and colliders
 * are in the world before it looks. Box2D then reports fixtures one by one to a collector, which
 * filters them and folds several fixtures of one collider into a single result. Ray hits are
 * ordered by distance, overlaps by the depth of their objects, and the single-result calls take
 * the front of that order.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace velbrook::engine {
namespace {

using physics::FromB2;
using physics::ToB2;

// Box2D needs a finite ray; an endless one is this long.
constexpr float kLongestRay = 100000.0f;

bool OnLayers(const Collider2D& c, LayerMask mask) {
  return mask.Contains(c.gameObject().layer());
}

// Which fixtures a query counts: on the layers, and triggers only if queries hit them.
struct QueryFilter {
  LayerMask mask;
  bool triggers;
  bool Accepts(const b2Fixture* f) const {
    Collider2D* c = Collider2D::OfFixture(f);
    return c && (triggers || !f->IsSensor()) && OnLayers(*c, mask);
  }
};

QueryFilter DefaultFilter(LayerMask mask) {
  return {mask, PhysicsWorld::Get().queriesHitTriggers};
}

class RayCollector : public b2RayCastCallback {
 public:
  RayCollector(QueryFilter filter, bool all) : filter_(filter), all_(all) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // Box2D reads the return value as an order: -1 skips this fixture, 1 goes on with the full
    // ray, and a fraction cuts the ray there.
    if (!filter_.Accepts(fixture)) return -1;
    Collider2D* c = Collider2D::OfFixture(fixture);
    // A collider can be hit through several fixtures, and Box2D reports them in no set order, so
    // the nearest hit is kept: 0.6 followed by 0.3 leaves 0.3.
    auto same =
        std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.collider == c; });
    if (same != hits.end()) {
      if (fraction < same->fraction) *same = {c, point, normal, fraction};
    } else {
      hits.push_back({c, point, normal, fraction});
    }
    if (all_) return 1;
    // Only the nearest is wanted: keep one and clip the ray to it.
    auto nearest = std::min_element(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
      return a.fraction < b.fraction;
    });
    // After the cut, Box2D no longer reports hits beyond this fraction, so hits holds one entry at
    // most when the cast ends.
    hits = {*nearest};
    return fraction;
  }

  struct Hit {
    Collider2D* collider;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
  };
  std::vector<Hit> hits;

 private:
  QueryFilter filter_;
  bool all_;
};

class PointCollector : public b2QueryCallback {
 public:
  // Appends to the caller's vector, which must outlive the collector.
  PointCollector(b2Vec2 point, QueryFilter filter, std::vector<Collider2D*>& found)
      : found(found), point_(point), filter_(filter) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // The query reports fixtures by bounding box, so the shape itself is tested too. Edge and
    // chain shapes have no inside, and a point never finds them. Returning true keeps the query
    // going.
    if (!filter_.Accepts(fixture) || !fixture->TestPoint(point_)) return true;
    Collider2D* c = Collider2D::OfFixture(fixture);
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return true;
  }
  std::vector<Collider2D*>& found;

 private:
  b2Vec2 point_;
  QueryFilter filter_;
};

// Fixtures whose shapes overlap a shape placed in the world.
template <class Accept>
class ShapeCollector : public b2QueryCallback {
 public:
  // The shape is held by reference and must outlive the collector.
  ShapeCollector(const b2Shape& shape, int32 child, const b2Transform& xf, Accept accept)
      : shape_(shape), child_(child), xf_(xf), accept_(accept) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = Collider2D::OfFixture(fixture);
    // The null check comes before accept_, which may use the collider without checking; a collider
    // already found needs no further overlap test.
    if (!c || !accept_(fixture) || std::find(found.begin(), found.end(), c) != found.end())
      return true;
    const b2Shape* other = fixture->GetShape();
    const b2Transform& otherXf = fixture->GetBody()->GetTransform();
    // Chain shapes have one child per segment, and a single overlapping child is enough.
    for (int32 i = 0; i < other->GetChildCount(); ++i) {
      if (b2TestOverlap(&shape_, child_, other, i, xf_, otherXf)) {
        found.push_back(c);
        break;
      }
    }
    return true;
  }
  std::vector<Collider2D*> found;

 private:
  const b2Shape& shape_;
  int32 child_;
  b2Transform xf_;
  Accept accept_;
};

// Nearest to the camera first, as the depth of their objects says; ties keep their order.
void SortByDepth(std::vector<Collider2D*>& colliders) {
  // Insertion: stable, and unlike std::stable_sort it takes no buffer from the heap.
  for (size_t i = 1; i < colliders.size(); ++i) {
    Collider2D* c = colliders[i];
    float z = c->transform().position().z;
    size_t j = i;
    // The strict comparison stops at an equal depth, which keeps ties in order: depths 2, 1, 2
    // become 1, 2, 2 with the first 2 still ahead of the last.
    for (; j > 0 && z < colliders[j - 1]->transform().position().z; --j)
      colliders[j] = colliders[j - 1];
    colliders[j] = c;
  }
}

// Takes a shape whose points are already in world coordinates, hence the identity transform, and
// tests child 0 only: circles and polygons have no other.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, LayerMask mask) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.PrepareQuery();
  QueryFilter filter = DefaultFilter(mask);
  b2Transform identity;
  identity.SetIdentity();
  auto accept = [&](const b2Fixture* f) { return filter.Accepts(f); };
  ShapeCollector<decltype(accept)> collector(shape, 0, identity, accept);
  b2AABB box;
  shape.ComputeAABB(&box, identity, 0);
  world.world().QueryAABB(&collector, box);
  SortByDepth(collector.found);
  return collector.found;
}

RaycastHit2D MakeHit(Collider2D* c, b2Vec2 point, b2Vec2 normal, float fraction, float length) {
  RaycastHit2D hit;
  hit.collider = c;
  hit.rigidbody = c->attachedRigidbody();
  hit.point = FromB2(point);
  hit.normal = FromB2(normal);
  hit.fraction = fraction;
  hit.distance = fraction * length;
  return hit;
}

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                               bool all) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.PrepareQuery();
  std::vector<RaycastHit2D> hits;
  float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // A zero direction gives no hits, and the negated test also turns away a NaN distance. A
  // distance of 0 passes, and can still find colliders around the origin.
  if (length <= 0 || !(distance >= 0)) return hits;
  Vector2 unit = direction / length;
  // Fractions are of this reach, so a hit 250 units along an endless ray has fraction 0.0025 and
  // distance 250.
  float reach = std::min(distance, kLongestRay);
  QueryFilter filter = DefaultFilter(mask);
  // Box2D's ray does not report a circle or polygon that holds its origin, so these are gathered
  // by a point test and put first, with distance 0 and a normal against the ray.
  if (world.queriesStartInColliders) {
    std::vector<Collider2D*> found;
    PointCollector inside(ToB2(origin), filter, found);
    b2AABB box{ToB2(origin), ToB2(origin)};
    world.world().QueryAABB(&inside, box);
    SortByDepth(inside.found);
    for (Collider2D* c : inside.found) {
      hits.push_back(MakeHit(c, ToB2(origin), ToB2(-unit), 0, reach));
      // The one nearest to the camera wins here, since all of them are at distance 0.
      if (!all) return hits;
    }
  }
  // Box2D asserts that a ray has some length.
  if (reach <= 0) return hits;
  RayCollector collector(filter, all);
  world.world().RayCast(&collector, ToB2(origin), ToB2(origin + unit * reach));
  std::stable_sort(collector.hits.begin(), collector.hits.end(),
                   [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
  for (const auto& h : collector.hits) {
    // A collider can hold the origin in one fixture and be hit in another; its entry at distance 0
    // stands.
    bool known = std::any_of(hits.begin(), hits.end(),
                             [&](const RaycastHit2D& k) { return k.collider == h.collider; });
    if (!known) hits.push_back(MakeHit(h.collider, h.point, h.normal, h.fraction, reach));
  }
  return hits;
}

}  // namespace

Transform* RaycastHit2D::transform() const {
  return collider ? &collider->transform() : nullptr;
}

bool ContactFilter2D::Accepts(const Collider2D& collider) const {
  if (!useTriggers && collider.isTrigger()) return false;
  return !useLayerMask || OnLayers(collider, layerMask);
}

void ContactFilter2D::Describe(TypeDescriber<ContactFilter2D>& d) {
  d.Field("useTriggers", &ContactFilter2D::useTriggers)
      .Field("useLayerMask", &ContactFilter2D::useLayerMask)
      .Field("layerMask", &ContactFilter2D::layerMask);
}

bool Physics2D::queriesHitTriggers() {
  return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
  PhysicsWorld::Get().queriesHitTriggers = hit;
}
bool Physics2D::queriesStartInColliders() {
  return PhysicsWorld::Get().queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool start) {
  PhysicsWorld::Get().queriesStartInColliders = start;
}
bool Physics2D::autoSyncTransforms() {
  return PhysicsWorld::Get().autoSyncTransforms;
}
void Physics2D::SetAutoSyncTransforms(bool sync) {
  PhysicsWorld::Get().autoSyncTransforms = sync;
}
Vector2 Physics2D::gravity() {
  return PhysicsWorld::Get().gravity();
}
void Physics2D::SetGravity(Vector2 gravity) {
  PhysicsWorld::Get().SetGravity(gravity);
}
int Physics2D::velocityIterations() {
  return PhysicsWorld::Get().velocityIterations;
}
void Physics2D::SetVelocityIterations(int iterations) {
  // The solver gets at least one pass: 0 or -3 is stored as 1.
  PhysicsWorld::Get().velocityIterations = std::max(1, iterations);
}
int Physics2D::positionIterations() {
  return PhysicsWorld::Get().positionIterations;
}
void Physics2D::SetPositionIterations(int iterations) {
  PhysicsWorld::Get().positionIterations = std::max(1, iterations);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !Engine::Current().project().LayersCollide(layerA, layerB);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Changes the project's matrix; PhysicsWorld notices through its stamp at the next sync and
  // refilters the contacts.
  Engine::Current().project().SetLayersCollide(layerA, layerB, !ignore);
}

void Physics2D::SyncTransforms() {
  PhysicsWorld::Get().SyncTransforms();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                LayerMask layerMask) {
  std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, layerMask, false);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask layerMask) {
  return Cast(origin, direction, distance, layerMask, true);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, LayerMask layerMask) {
  Vector2 d = end - start;
  // The hit's fraction thus runs from start to end: from (0, 0) to (3, 4) the length is 5, and a
  // hit halfway has distance 2.5. Equal points give a zero direction and no hit.
  return Raycast(start, d, std::sqrt(d.x * d.x + d.y * d.y), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask layerMask) {
  std::vector<Collider2D*> found;
  OverlapPointAll(point, layerMask, found);
  return found;
}

int Physics2D::OverlapPointAll(Vector2 point, LayerMask layerMask,
                               std::vector<Collider2D*>& results) {
  // The collector looks for duplicates in this same vector, so an old entry would be taken for a
  // collider already found.
  results.clear();
  PhysicsWorld& world = PhysicsWorld::Get();
  world.PrepareQuery();
  PointCollector collector(ToB2(point), DefaultFilter(layerMask), results);
  b2AABB box{ToB2(point), ToB2(point)};
  world.world().QueryAABB(&collector, box);
  SortByDepth(results);
  return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask) {
  std::vector<Collider2D*> found = OverlapPointAll(point, layerMask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius,
                                                     LayerMask layerMask) {
  // Zero, negative and NaN radii become a point test.
  if (!(radius > 0)) return OverlapPointAll(center, layerMask);
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  return OverlapShape(circle, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask layerMask) {
  std::vector<Collider2D*> found = OverlapCircleAll(center, radius, layerMask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  LayerMask layerMask) {
  // One side without extent is enough to fall back to the point test.
  if (!(size.x > 0 && size.y > 0)) return OverlapPointAll(center, layerMask);
  b2PolygonShape box;
  // SetAsBox takes half sizes: a 2 by 1 box passes 1 and 0.5.
  box.SetAsBox(0.5f * size.x, 0.5f * size.y, ToB2(center), angleDegrees * math::kDeg2Rad);
  return OverlapShape(box, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                  LayerMask layerMask) {
  std::vector<Collider2D*> found = OverlapBoxAll(center, size, angleDegrees, layerMask);
  return found.empty() ? nullptr : found.front();
}

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results) {
  results.clear();
  PhysicsWorld& world = PhysicsWorld::Get();
  world.PrepareQuery();
  // Asked after PrepareQuery, which may just have put the collider into the world.
  if (!collider.isInWorld()) return 0;
  // Only the given filter decides here, so queriesHitTriggers has no say. Other colliders of the
  // same body do count.
  auto accept = [&](const b2Fixture* f) {
    Collider2D* c = Collider2D::OfFixture(f);
    return c != &collider && filter.Accepts(*c);
  };
  const b2Transform& xf = collider.body_->GetTransform();
  for (b2Fixture* own : collider.fixtures_) {
    const b2Shape* shape = own->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      ShapeCollector<decltype(accept)> collector(*shape, child, xf, accept);
      b2AABB box;
      shape->ComputeAABB(&box, xf, child);
      world.world().QueryAABB(&collector, box);
      for (Collider2D* c : collector.found) {
        // Each child has its own collector, so a collider touching two children is merged here.
        if (std::find(results.begin(), results.end(), c) == results.end()) results.push_back(c);
      }
    }
  }
  SortByDepth(results);
  return static_cast<int>(results.size());
}

}  // namespace velbrook::engine
