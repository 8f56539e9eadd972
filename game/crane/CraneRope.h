#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Collider2D;
class DistanceJoint2D;
class Rigidbody2D;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class RopeLineRender;

// The rope's end: a body hung by a distance joint from the arm tip (the body tagged "CraneTip"
// in the rope's own scene), with the hook tool below it.
class CraneRope : public engine::Behaviour {
 public:
  engine::Ref<RopeLineRender> ropeLineRender;
  float RopeLength = 2.5f;
  float startMass = 0.5f;
  float startDrag = 2;
  float startAngularDrag = 2;
  float startGravityScale = 1;

  engine::Collider2D* Coll2D();
  engine::Rigidbody2D* Rig2D();
  engine::Transform& Trans();
  // The rope's joint, joined to the crane tip again whenever it has lost its connected body.
  engine::DistanceJoint2D* DistJoint();

  void AttachToCrane();
  // Places the rope end RopeLength straight below the tip.
  void InitPosition();
  void SetRopeLength(float length);
  void InitWeight();

  void OnEnable() override;

  static void Describe(engine::TypeDescriber<CraneRope>& d);

 private:
  // The first object tagged "CraneTip" in this scene, or null.
  engine::Transform* FindCraneTip() const;
  void ConnectToTip(engine::DistanceJoint2D& joint);

  engine::Ref<engine::Collider2D> coll2D_;
  engine::Ref<engine::Rigidbody2D> rig2D_;
  engine::Ref<engine::Transform> trans_;
  engine::Ref<engine::DistanceJoint2D> distJoint_;
};

}  // namespace velbrook::hoistling
