/*
 * Applies a directed force and drag to bodies, once per body or once per collider depending on
 * forceTarget. In per-body mode pushed_ remembers who has been served until EndStep clears it.
 */
#include "engine/physics/AreaEffector2D.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMath.h"

namespace velbrook::engine {

void AreaEffector2D::Describe(TypeDescriber<AreaEffector2D>& d) {
  d.Base<Effector2D>()
      .Field("forceAngle", &AreaEffector2D::forceAngle)
      .Field("useGlobalAngle", &AreaEffector2D::useGlobalAngle)
      .Field("forceMagnitude", &AreaEffector2D::forceMagnitude)
      .Field("forceVariation", &AreaEffector2D::forceVariation)
      .Field("drag", &AreaEffector2D::drag)
      .Field("angularDrag", &AreaEffector2D::angularDrag)
      .Field("forceTarget", &AreaEffector2D::forceTarget);
}

void AreaEffector2D::Affect(Collider2D&, Collider2D& target, b2Body& body) {
  bool perBody = forceTarget == EffectorSelection2D::Rigidbody;
  if (perBody) {
    // A body with several colliders would otherwise get the force and the drag once for each of
    // them.
    if (std::find(pushed_.begin(), pushed_.end(), &body) != pushed_.end()) return;
    pushed_.push_back(&body);
  }
  // A forceAngle of 90 on an effector turned by 30 pushes towards 120 degrees in the world.
  float degrees = forceAngle + (useGlobalAngle ? 0 : transform().eulerAngles().z);
  float radians = degrees * math::kDeg2Rad;
  float magnitude = forceMagnitude + Vary(forceVariation);
  b2Vec2 force(std::cos(radians) * magnitude, std::sin(radians) * magnitude);
  ApplyDrag(body, drag, angularDrag);
  if (perBody) {
    body.ApplyForceToCenter(force, true);
    return;
  }
  // Pushing at the collider's centre rather than the centre of mass can also turn the body.
  Vector3 at = target.transform().TransformPoint(Vector3(target.offset(), 0));
  body.ApplyForce(force, b2Vec2(at.x, at.y), true);
}

}  // namespace velbrook::engine
