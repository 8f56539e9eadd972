/*
 * Turns collider settings and transforms into Box2D fixtures and keeps the two in step. Attach
 * picks a body, stores the pose relative to it and has the derived class write its outlines into a
 * ShapeSink, which maps them into body space; Detach undoes this. Geometry changes go through
 * Reshape, which rebuilds the fixtures while the contact tracker holds touching pairs.
 * SyncTransform decides after a transform change whether to reshape, move the own static body or
 * queue a change of body. While body_ is null, setters just store their values.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::engine {
namespace {

constexpr float kMinArea = 1e-6f;
// The square of half Box2D's linear slop, so squared distances can be compared without a root.
// b2PolygonShape::Set welds corners by the same distance.
constexpr float kWeldDistanceSquared = 0.25f * b2_linearSlop * b2_linearSlop;
// Relative poses closer than this are the same pose up to rounding.
constexpr float kPoseTolerance = 1e-5f;

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero for points on one
// line. For (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 1 = 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise hull without collinear points (Andrew's monotone chain), into `hull`.
void ConvexHull(std::vector<Vector2>& points, std::vector<Vector2>& hull) {
  std::sort(points.begin(), points.end(),
            [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Too few points to enclose an area. Leaving here also keeps `points.size() - 1` below from
  // wrapping around on an empty list.
  if (points.size() < 3) {
    hull.assign(points.begin(), points.end());
    return;
  }
  hull.resize(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper chain walks back from the second-last point; `t` stops its pops from eating into the
  // finished lower chain.
  for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The walk ends on the first point again, so the repeat is dropped. Points all on one line leave
  // two corners, which AddPolygon rejects.
  hull.resize(k - 1);
}

// Shoelace formula, positive for counter-clockwise corners. The unit square (0,0), (1,0), (1,1),
// (0,1) sums to 0 + 1 + 1 + 0 = 2 and gives 1.
float Area(std::span<const Vector2> polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vector2 a = polygon[i];
    Vector2 b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return 0.5f * twice;
}

}  // namespace

void Collider2D::Describe(TypeDescriber<Collider2D>& d) {
  d.Base<Behaviour>()
      .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
      .Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
      .Property("density", &Collider2D::density, &Collider2D::SetDensity)
      .Property("usedByEffector", &Collider2D::usedByEffector, &Collider2D::SetUsedByEffector)
      .Property("friction", &Collider2D::friction, &Collider2D::SetFriction)
      .Property("bounciness", &Collider2D::bounciness, &Collider2D::SetBounciness)
      .Property("sharedMaterial", &Collider2D::sharedMaterial, &Collider2D::SetSharedMaterial)
      .Method("SetIsTrigger", &Collider2D::SetIsTrigger);
}

bool Collider2D::RelativePose::Near(const RelativePose& o) const {
  auto close = [](float x, float y) { return std::fabs(x - y) <= kPoseTolerance; };
  return close(translation.x, o.translation.x) && close(translation.y, o.translation.y) &&
         close(angle, o.angle) && close(scale.x, o.scale.x) && close(scale.y, o.scale.y);
}

// --- ShapeSink ---

ShapeSink::ShapeSink(Collider2D& collider, b2Body& body, const b2FixtureDef& def)
    : collider_(collider), body_(body), def_(def) {
  // The sink copies the stored pose, so Attach and Reshape compute pose_ before they build
  // fixtures.
  scale_ = collider.pose_.scale;
  cos_ = std::cos(collider.pose_.angle);
  sin_ = std::sin(collider.pose_.angle);
  translation_ = collider.pose_.translation;
}

// Scales along the collider's own axes first, then turns and moves into body space. Turning first
// would apply the scale along the wrong axes.
Vector2 ShapeSink::Map(Vector2 local) const {
  return physics::Rotate(local * scale_, cos_, sin_) + translation_;
}

void ShapeSink::AddCircle(Vector2 center, float radius) {
  // A circle cannot be stretched, so one factor has to do; the absolute value allows for
  // mirroring. With scale (-2, 1) a radius of 0.5 becomes 1.
  float r = radius * std::max(std::fabs(scale_.x), std::fabs(scale_.y));
  // Written this way round so that a NaN radius is rejected along with zero and negative ones.
  if (!(r > 0)) return;
  b2CircleShape circle;
  circle.m_p = physics::ToB2(Map(center));
  circle.m_radius = r;
  Add(circle);
}

void ShapeSink::AddEdge(Vector2 a, Vector2 b) {
  b2Vec2 pa = physics::ToB2(Map(a));
  b2Vec2 pb = physics::ToB2(Map(b));
  // Measured after mapping, so a small scale can drop an edge that is long enough in local space.
  if (b2DistanceSquared(pa, pb) <= b2_linearSlop * b2_linearSlop) return;
  b2EdgeShape edge;
  edge.SetTwoSided(pa, pb);
  Add(edge);
}

void ShapeSink::AddPolygon(std::span<const Vector2> points) {
  // Kept between calls: a collider reshaped every step (an animated child of its body) builds
  // its outline without allocating.
  thread_local std::vector<Vector2> mapped, hull;
  mapped.clear();
  for (Vector2 p : points) {
    Vector2 m = Map(p);
    bool close = std::any_of(mapped.begin(), mapped.end(), [&](Vector2 q) {
      Vector2 d = q - m;
      return d.x * d.x + d.y * d.y < kWeldDistanceSquared;
    });
    // The first point of a cluster stays. Corners Box2D would weld are thus gone before the hull
    // is counted and measured.
    if (!close) mapped.push_back(m);
  }
  // The hull comes out counter-clockwise whatever the input order, which also covers outlines
  // mirrored by a negative scale.
  ConvexHull(mapped, hull);
  if (hull.size() < 3 || Area(hull) < kMinArea) return;
  // A fan of pieces from the first corner, each within Box2D's corner limit.
  constexpr size_t kStep = b2_maxPolygonVertices - 2;
  // Neighbouring pieces share a corner, so no gap opens between them. With Box2D's usual limit of
  // 8 the step is 6: a hull of 10 corners gives 0, 1 to 7 and then 0, 7, 8, 9.
  for (size_t start = 1; start + 1 < hull.size(); start += kStep) {
    size_t end = std::min(start + kStep, hull.size() - 1);
    std::array<Vector2, b2_maxPolygonVertices> fan;
    size_t count = 0;
    fan[count++] = hull[0];
    for (size_t i = start; i <= end; ++i) fan[count++] = hull[i];
    // A piece can be a sliver even when the whole hull is large enough.
    if (Area(std::span(fan.data(), count)) < kMinArea) continue;
    b2Vec2 corners[b2_maxPolygonVertices];
    for (size_t i = 0; i < count; ++i) corners[i] = physics::ToB2(fan[i]);
    b2PolygonShape polygon;
    polygon.Set(corners, static_cast<int32>(count));
    Add(polygon);
  }
}

void ShapeSink::Add(const b2Shape& shape) {
  // CreateFixture clones the shape, so the caller's local object may go out of scope afterwards.
  def_.shape = &shape;
  collider_.fixtures_.push_back(body_.CreateFixture(&def_));
}

// --- Collider2D ---

float Collider2D::friction() const {
  return material_ ? material_->friction : friction_;
}

float Collider2D::bounciness() const {
  return material_ ? material_->bounciness : bounciness_;
}

void Collider2D::OnEnable() {
  PhysicsWorld::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
  PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider2D::OnTransformMoved() {
  if (body_) SyncTransform();
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (!body_) return;
  // Contacts and triggers are different events: end the old kind, let the new one begin.
  WakeTouching();
  // Without keepContacts the old pairs really end. The tracker fixed their kind when they opened,
  // so their exits still go out as the old kind.
  DestroyFixtures(false);
  BuildFixtures();
  // Box2D recomputes a body's mass as fixtures come and go, so the rigidbody applies its own
  // settings afterwards.
  if (rigidbody_) rigidbody_->ApplyMass();
  // Outside a step the tracker queues exits; this sends them before the setter returns.
  PhysicsWorld::Get().contacts().FlushExits();
}

void Collider2D::SetOffset(Vector2 offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  Reshape();
}

void Collider2D::SetDensity(float density) {
  if (density_ == density) return;
  density_ = density;
  // Box2D does not update the body's mass when a fixture's density changes, hence ApplyMass below.
  for (b2Fixture* f : fixtures_) f->SetDensity(density);
  if (rigidbody_) rigidbody_->ApplyMass();
}

// Has no early return for an equal value because Attach calls it to look the effector up again.
// The first registered effector on the collider's own object wins, and none is kept without a
// body.
void Collider2D::SetUsedByEffector(bool used) {
  usedByEffector_ = used;
  effector_ = nullptr;
  if (!used || !body_) return;
  for (Effector2D* e : gameObject().GetComponents<Effector2D>()) {
    if (e->registered_) {
      effector_ = e;
      break;
    }
  }
}

// The value is stored even while a shared material hides it, and counts again once the material is
// cleared.
void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  ApplyMaterial();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  ApplyMaterial();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  material_ = std::move(material);
  ApplyMaterial();
}

void Collider2D::ApplyMaterial() {
  if (!body_) return;
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(friction());
    f->SetRestitution(bounciness());
  }
  // Contacts mix the two surfaces when they begin; mix again.
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    // The list belongs to the body and may hold contacts of its other colliders.
    if (!Owns(e->contact)) continue;
    e->contact->ResetFriction();
    e->contact->ResetRestitution();
  }
}

bool Collider2D::Owns(const b2Contact* contact) const {
  auto mine = [this](const b2Fixture* f) { return OfFixture(f) == this; };
  return mine(contact->GetFixtureA()) || mine(contact->GetFixtureB());
}

void Collider2D::WakeTouching() {
  if (!body_) return;
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    // Box2D skips a contact unless one of its non-static bodies is awake, so with a static own
    // body the neighbour has to be the one woken.
    if (Owns(e->contact)) e->other->SetAwake(true);
  }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // A change of body may still be queued, so the world is flushed before rigidbody_ is read.
  PhysicsWorld::Get().Flush();
  return rigidbody_;
}

bool Collider2D::isInWorld() const {
  PhysicsWorld::Get().Flush();
  // An attached collider can have no fixtures at all when its shapes were dropped as degenerate.
  return body_ && body_->IsEnabled() && !fixtures_.empty();
}

Rect Collider2D::bounds() const {
  if (!isInWorld()) return {};
  // Inverted limits that the first shape replaces; isInWorld has made sure there is at least one
  // fixture.
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  const b2Transform& xf = body_->GetTransform();
  for (b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    // Polygons and edges carry a thin skin Box2D adds to their boxes; it is not the shape.
    float skin = shape->GetType() == b2Shape::e_circle ? 0 : shape->m_radius;
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB part;
      shape->ComputeAABB(&part, xf, child);
      minX = std::min(minX, part.lowerBound.x + skin);
      minY = std::min(minY, part.lowerBound.y + skin);
      maxX = std::max(maxX, part.upperBound.x - skin);
      maxY = std::max(maxY, part.upperBound.y - skin);
    }
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  PhysicsWorld::Get().PrepareQuery();
  if (!isInWorld()) return false;
  b2Vec2 p = physics::ToB2(worldPoint);
  // Edges have no inside in Box2D, so a collider built from edges alone contains no point.
  return std::any_of(fixtures_.begin(), fixtures_.end(),
                     [&](b2Fixture* f) { return f->TestPoint(p); });
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return PhysicsWorld::Get().contacts().IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(LayerMask mask) const {
  return PhysicsWorld::Get().contacts().IsTouchingLayers(*this, mask.value);
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter,
                                std::vector<Collider2D*>& results) const {
  return Physics2D::OverlapCollider(*this, filter, results);
}

void Collider2D::Reshape() {
  if (!body_) return;
  // Has to come before the fixtures go: their contacts vanish with them, and the neighbours could
  // no longer be found.
  WakeTouching();
  // Touching pairs wait in the tracker, so a reshape does not send an exit followed by a new
  // enter.
  DestroyFixtures(true);
  pose_ = ComputeRelativePose();
  BuildFixtures();
  WakeTouching();
  if (rigidbody_) rigidbody_->ApplyMass();
}

// Walks from the own object towards the root. An unregistered rigidbody is passed over, so the
// collider can end up on one further up.
Rigidbody2D* Collider2D::FindBody() const {
  for (const GameObject* g = &gameObject(); g; g = g->parentObject()) {
    for (const auto& c : g->components()) {
      auto* body = dynamic_cast<Rigidbody2D*>(c.get());
      if (body && body->registered_) return body;
    }
  }
  return nullptr;
}

Collider2D::RelativePose Collider2D::ComputeRelativePose() const {
  const Transform& t = transform();
  Vector3 scale = t.lossyScale();
  RelativePose pose;
  pose.scale = {scale.x, scale.y};
  // Here the Box2D body sits at this very transform, so just the scale is left to apply.
  // rigidbody_ must be set before this is called.
  if (!rigidbody_ || &rigidbody_->transform() == &t) return pose;
  physics::Pose2D body = physics::PoseOf(rigidbody_->transform());
  physics::Pose2D own = physics::PoseOf(t);
  pose.angle = own.angle - body.angle;
  // Turns the world-space difference back by the body's angle. With the body at (1, 0) turned 90
  // degrees and the collider at (1, 2), the difference (0, 2) becomes (2, 0).
  pose.translation =
      physics::Rotate(own.position - body.position, std::cos(-body.angle), std::sin(-body.angle));
  return pose;
}

void Collider2D::Attach(Rigidbody2D* body) {
  PhysicsWorld& world = PhysicsWorld::Get();
  layer_ = gameObject().layer();
  // Comes before ComputeRelativePose, which reads rigidbody_, and drops the cached receivers,
  // since those may include behaviours on the body's object.
  SetRigidbody(body);
  if (body) {
    body_ = body->body_;
    body->colliders_.push_back(this);
    if (&body->gameObject() != &gameObject()) body->childColliders_.push_back(this);
  } else {
    physics::Pose2D pose = physics::PoseOf(transform());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = physics::ToB2(pose.position);
    def.angle = pose.angle;
    body_ = world.world().CreateBody(&def);
    ownsBody_ = true;
  }
  pose_ = ComputeRelativePose();
  // Marks the present transform as seen, so the next SyncTransform does not repeat this work.
  seen_.Take(transform().worldStamp());
  SetUsedByEffector(usedByEffector_);
  BuildFixtures();
  WakeTouching();
  if (body) body->ApplyMass();
}

void Collider2D::Detach(bool keepContacts) {
  if (!body_) return;
  if (keepContacts) WakeTouching();
  // Runs before DestroyBody, which would otherwise end the contacts itself without regard to
  // `keepContacts`.
  DestroyFixtures(keepContacts);
  if (ownsBody_) {
    PhysicsWorld::Get().world().DestroyBody(body_);
  } else if (rigidbody_) {
    std::erase(rigidbody_->colliders_, this);
    std::erase(rigidbody_->childColliders_, this);
    rigidbody_->ApplyMass();
  }
  body_ = nullptr;
  SetRigidbody(nullptr);
  ownsBody_ = false;
  effector_ = nullptr;
}

void Collider2D::BuildFixtures() {
  b2FixtureDef def;
  def.friction = friction();
  def.restitution = bounciness();
  def.density = density_;
  def.isSensor = isTrigger_;
  // OfFixture reads this back; it is how contact callbacks get from a fixture to its collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  ShapeSink sink(*this, *body_, def);
  BuildShapes(sink);
}

void Collider2D::DestroyFixtures(bool keepContacts) {
  ContactTracker& tracker = PhysicsWorld::Get().contacts();
  // DestroyFixture reports ended contacts while it runs, so the flag is up just for the loop. Left
  // up, it would hold back later, genuine ends.
  tracker.SetKeepContacts(keepContacts);
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  tracker.SetKeepContacts(false);
  fixtures_.clear();
}

void Collider2D::SyncTransform() {
  if (!seen_.Look(followed()->worldStamp())) return;
  if (FindBody() != rigidbody_) {
    // Attach computes the pose anew, so there is nothing more to compare here.
    PhysicsWorld::Get().QueueAttach(*this);
    return;
  }
  RelativePose pose = ComputeRelativePose();
  if (rigidbody_) {
    // The body's own motion leaves the relative pose unchanged, so a collider that merely rides
    // along keeps its fixtures.
    if (!pose.Near(pose_)) Reshape();
    return;
  }
  physics::Pose2D now = physics::PoseOf(transform());
  b2Vec2 position = physics::ToB2(now.position);
  // Picks the turn of the transform's angle nearest to the body's. A body at 350 degrees and a
  // transform at 10 give 370, so a full-turn difference alone does not count as movement.
  float angle = body_->GetAngle() +
                math::DeltaAngle(body_->GetAngle() * math::kRad2Deg, now.angle * math::kRad2Deg) *
                    math::kDeg2Rad;
  bool moved =
      b2DistanceSquared(position, body_->GetPosition()) > kPoseTolerance * kPoseTolerance ||
      std::fabs(angle - body_->GetAngle()) > kPoseTolerance;
  if (moved) {
    // SetTransform wakes no neighbours, so bodies resting on this one are woken while their
    // contacts are still listed.
    WakeTouching();
    body_->SetTransform(position, angle);
  }
  // Without a rigidbody the pose holds nothing but scale, so this reacts to scaling alone.
  if (!pose.Near(pose_)) Reshape();
}

}  // namespace velbrook::engine
