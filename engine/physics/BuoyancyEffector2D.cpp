/*
 * Computes how much of a collider lies under a horizontal surface and applies lift, drag and flow
 * there. Affect clips each polygon or circle fixture in world space and gathers the pieces in one
 * Submerged, whose total area and centroid then drive the forces. A collider with nothing below
 * the surface is left alone.
 */
#include "engine/physics/BuoyancyEffector2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace velbrook::engine {
namespace {

struct Submerged {
  float area = 0;
  b2Vec2 centroid{0, 0};
  void Add(float a, b2Vec2 c) {
    if (a <= 0) return;
    // Weights the old centroid by the old area, so it must precede the addition: area 1 at x = 0
    // plus area 3 at x = 4 gives 12 / 4 = 3.
    centroid = (area * centroid + a * c);
    area += a;
    centroid *= 1.0f / area;
  }
};

// The part of a polygon below the surface line y = surface.
void AddPolygon(const b2PolygonShape& shape, const b2Transform& xf, float surface, Submerged& out) {
  // A line cuts a convex polygon at two edges at most, so the part below has one vertex more.
  std::array<b2Vec2, b2_maxPolygonVertices + 1> below;
  size_t count = 0;
  for (int32 i = 0; i < shape.m_count; ++i) {
    b2Vec2 a = b2Mul(xf, shape.m_vertices[i]);
    b2Vec2 b = b2Mul(xf, shape.m_vertices[(i + 1) % shape.m_count]);
    bool aIn = a.y <= surface, bIn = b.y <= surface;
    if (aIn && count < below.size()) below[count++] = a;
    if (aIn != bIn && count < below.size()) {
      // The ends lie on different sides, so their heights differ and the division is defined; from
      // y = -1 to y = 3 with the surface at 0, t is 0.25.
      float t = (surface - a.y) / (b.y - a.y);
      below[count++] = a + t * (b - a);
    }
  }
  if (count < 3) return;
  float twiceArea = 0;
  b2Vec2 sum(0, 0);
  for (size_t i = 0; i < count; ++i) {
    b2Vec2 p = below[i], q = below[(i + 1) % count];
    float cross = b2Cross(p, q);
    // Sums the signed areas of triangles from the origin. For (0, 0), (3, 0), (0, 3) twiceArea is
    // 9 and sum is (27, 27), giving area 4.5 and centroid (1, 1). The sign cancels in the
    // centroid, so winding does not matter.
    twiceArea += cross;
    sum += cross * (p + q);
  }
  if (std::fabs(twiceArea) < 1e-9f) return;
  out.Add(std::fabs(0.5f * twiceArea), (1.0f / (3.0f * twiceArea)) * sum);
}

// The cap of a circle below the surface line.
void AddCircle(const b2CircleShape& shape, const b2Transform& xf, float surface, Submerged& out) {
  b2Vec2 c = b2Mul(xf, shape.m_p);
  float r = shape.m_radius;
  // Height of the surface over the centre, clamped to keep acos in its domain: -r gives no area, r
  // the full disc.
  float d = std::clamp(surface - c.y, -r, r);
  float root = std::sqrt(std::max(0.0f, r * r - d * d));
  float area = r * r * std::acos(-d / r) + d * root;
  if (area <= 0) return;
  // Distance of the cap's centroid below the centre; half submerged, it is 4r / (3π), about 0.42r.
  float depth = 2 * root * root * root / (3 * area);
  out.Add(area, b2Vec2(c.x, c.y - depth));
}

}  // namespace

void BuoyancyEffector2D::Describe(TypeDescriber<BuoyancyEffector2D>& d) {
  d.Base<Effector2D>()
      .Field("surfaceLevel", &BuoyancyEffector2D::surfaceLevel)
      .Field("density", &BuoyancyEffector2D::density)
      .Field("linearDrag", &BuoyancyEffector2D::linearDrag)
      .Field("angularDrag", &BuoyancyEffector2D::angularDrag)
      .Field("flowAngle", &BuoyancyEffector2D::flowAngle)
      .Field("flowMagnitude", &BuoyancyEffector2D::flowMagnitude)
      .Field("flowVariation", &BuoyancyEffector2D::flowVariation);
}

void BuoyancyEffector2D::Affect(Collider2D&, Collider2D& target, b2Body& body) {
  float surface = transform().TransformPoint(Vector3(0, surfaceLevel, 0)).y;
  Submerged part;
  const b2Transform& xf = body.GetTransform();
  for (const b2Fixture* fixture : FixturesOf(target)) {
    const b2Shape* shape = fixture->GetShape();
    if (shape->GetType() == b2Shape::e_polygon) {
      AddPolygon(*static_cast<const b2PolygonShape*>(shape), xf, surface, part);
    } else if (shape->GetType() == b2Shape::e_circle) {
      AddCircle(*static_cast<const b2CircleShape*>(shape), xf, surface, part);
    }
  }
  if (part.area <= 0) return;
  b2Vec2 gravity = PhysicsWorld::Get().world().GetGravity();
  // The minus sign turns gravity into lift: density 2, area 0.5, gravity scale 1 and gravity (0,
  // -10) give (0, 10).
  body.ApplyForce(-density * part.area * body.GetGravityScale() * gravity, part.centroid, true);
  b2Vec2 velocity = body.GetLinearVelocityFromWorldPoint(part.centroid);
  body.ApplyForce(-linearDrag * part.area * velocity, part.centroid, true);
  // Inertia over mass is a squared length, which makes the angular drag a torque that grows as
  // mass lies farther out.
  float inertiaPerMass = body.GetInertia() / body.GetMass();
  body.ApplyTorque(-angularDrag * part.area * inertiaPerMass * body.GetAngularVelocity(), true);
  // Unlike lift and drag, the flow does not scale with the submerged area.
  float flow = flowMagnitude + Vary(flowVariation);
  if (flow != 0) {
    float radians = flowAngle * math::kDeg2Rad;
    body.ApplyForce(b2Vec2(std::cos(radians) * flow, std::sin(radians) * flow), part.centroid,
                    true);
  }
}

}  // namespace velbrook::engine
