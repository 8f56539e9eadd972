/*
 * Shows a receiver the other side of a contact and, on first request, its points. The three point
 * accessors go through Gather, which fills a fixed array once and marks that by a count no longer
 * negative. Box2D owns the manifolds, so the first request must come while the contacts in source_
 * are alive.
 */
#include "engine/physics/Contact2D.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cassert>

#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsMath.h"

namespace velbrook::engine {

GameObject& Contact2D::gameObject() const {
  return collider->gameObject();
}

Transform& Contact2D::transform() const {
  return collider->transform();
}

int Contact2D::contactCount() const {
  Gather();
  return count_;
}

const ContactPoint2D& Contact2D::GetContact(int index) const {
  Gather();
  assert(index >= 0 && index < count_ && "contact point index out of range");
  return points_.at[index];
}

std::span<const ContactPoint2D> Contact2D::contacts() const {
  Gather();
  return {points_.at, static_cast<size_t>(count_)};
}

// Points are read from Box2D only when asked for; most receivers never do.
void Contact2D::Gather() const {
  if (count_ >= 0) return;
  count_ = 0;
  if (!source_) return;
  for (const b2Contact* c : *source_) {
    const b2Manifold* manifold = c->GetManifold();
    if (manifold->pointCount == 0) continue;
    b2WorldManifold world;
    c->GetWorldManifold(&world);
    bool ownIsA = Collider2D::OfFixture(c->GetFixtureA()) == ownCollider;
    // Box2D's normal points from A to B; ours from the other collider to this one.
    Vector2 normal = physics::FromB2(world.normal) * (ownIsA ? -1.0f : 1.0f);
    // Impulses summed over the step by PostSolve take precedence; a contact without such a record
    // gives null and falls back to its manifold.
    const float* normalImpulses = fresh_ ? fresh_->FreshImpulses(c, true) : nullptr;
    const float* tangentImpulses = fresh_ ? fresh_->FreshImpulses(c, false) : nullptr;
    // A pair may have several Box2D contacts. With five of two points each, the first eight points
    // are kept and two are left out.
    for (int32 i = 0; i < manifold->pointCount && count_ < kMaxPoints; ++i) {
      float n = normalImpulses ? normalImpulses[i] : manifold->points[i].normalImpulse;
      float t = tangentImpulses ? tangentImpulses[i] : manifold->points[i].tangentImpulse;
      points_.at[count_++] = {physics::FromB2(world.points[i]), normal, n, t, world.separations[i]};
    }
  }
}

}  // namespace velbrook::engine
