/*
 * Hands the registrar the physics types, from colliders, joints and effectors to the material and
 * the contact filter, and adds PhysicsWorld as a system. Abstract bases such as Joint2D are left
 * out.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/reflection/Registrar.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace velbrook::engine {

void RegisterPhysicsModule(Registrar& r) {
  r.Type<AreaEffector2D>();
  r.Type<BoxCollider2D>();
  r.Type<BuoyancyEffector2D>();
  r.Type<CapsuleCollider2D>();
  r.Type<CircleCollider2D>();
  r.Type<DistanceJoint2D>();
  r.Type<EdgeCollider2D>();
  r.Type<HingeJoint2D>();
  r.Type<ContactFilter2D>();
  r.Type<PhysicsMaterial2D>();
  r.Type<PointEffector2D>();
  r.Type<PolygonCollider2D>();
  r.Type<Rigidbody2D>();
  r.Type<SliderJoint2D>();
  r.Type<SpringJoint2D>();
  // PhysicsWorld::Get looks the world up among the engine's systems and asserts that it is there,
  // so components that join it on being enabled depend on this line.
  r.System<PhysicsWorld>(100);
}

}  // namespace velbrook::engine
