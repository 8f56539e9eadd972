/*
 * Pushes or pulls Box2D bodies along the line from a source point to a target point. The force is
 * found in Affect, one source and target collider at a time. With a Rigidbody target, pushed_
 * remembers the bodies already handled, and EndStep empties it so the next step starts afresh.
 */
#include "engine/physics/PointEffector2D.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::engine {
namespace {

// Distances below this count as this, so a body at the centre is not flung away.
constexpr float kMinDistance = 0.01f;

Vector2 ColliderPosition(const Collider2D& c) {
  Vector3 p = c.transform().TransformPoint(Vector3(c.offset(), 0));
  return {p.x, p.y};
}

}  // namespace

// The base class is described first; the fields are plain data, read anew by each Affect, so an
// edit needs no setter.
void PointEffector2D::Describe(TypeDescriber<PointEffector2D>& d) {
  d.Base<Effector2D>()
      .Field("forceMagnitude", &PointEffector2D::forceMagnitude)
      .Field("forceVariation", &PointEffector2D::forceVariation)
      .Field("distanceScale", &PointEffector2D::distanceScale)
      .Field("drag", &PointEffector2D::drag)
      .Field("angularDrag", &PointEffector2D::angularDrag)
      .Field("forceSource", &PointEffector2D::forceSource)
      .Field("forceTarget", &PointEffector2D::forceTarget)
      .Field("forceMode", &PointEffector2D::forceMode);
}

void PointEffector2D::Affect(Collider2D& source, Collider2D& target, b2Body& body) {
  bool perBody = forceTarget == EffectorSelection2D::Rigidbody;
  if (perBody) {
    // A body with three colliders inside gets here three times; the second and third calls stop
    // before drag and force.
    if (std::find(pushed_.begin(), pushed_.end(), &body) != pushed_.end()) return;
    pushed_.push_back(&body);
  }
  Rigidbody2D* sourceBody = source.attachedRigidbody();
  Vector2 from = forceSource == EffectorSelection2D::Rigidbody && sourceBody
                     ? sourceBody->worldCenterOfMass()
                     : ColliderPosition(source);
  Vector2 at = perBody ? physics::FromB2(body.GetWorldCenter()) : ColliderPosition(target);
  Vector2 away = at - from;
  float distance = std::sqrt(away.x * away.x + away.y * away.y);
  // Drag comes before the distance check, so a body exactly at the centre is still slowed although
  // it has no direction to be pushed in.
  ApplyDrag(body, drag, angularDrag);
  if (distance <= 0) return;
  float scaled = std::max(distance * distanceScale, kMinDistance);
  float magnitude = forceMagnitude + Vary(forceVariation);
  if (forceMode == EffectorForceMode2D::InverseLinear) magnitude /= scaled;
  if (forceMode == EffectorForceMode2D::InverseSquared) magnitude /= scaled * scaled;
  // Dividing by the unscaled distance makes the direction unit length. With away (3, 4), scale 1,
  // magnitude 10 and InverseSquared: 10 / 25 = 0.4, and the force is (0.24, 0.32).
  b2Vec2 force = physics::ToB2(away * (magnitude / distance));
  if (perBody) {
    body.ApplyForceToCenter(force, true);
  } else {
    body.ApplyForce(force, physics::ToB2(at), true);
  }
}

}  // namespace velbrook::engine
