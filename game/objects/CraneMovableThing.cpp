/*
 * Hangs a load on the crane's connector body through its hinge joint for as long as it is held, on
 * top of the base class's availability and throw handling. For one object, picked by its name, it
 * also pins the height after every frame's movement.
 */
#include "game/objects/CraneMovableThing.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/crane/CraneRopeTool.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CraneMovableThing::Describe(TypeDescriber<CraneMovableThing>& d) {
  d.Base<CraneMovableObject>()
      .Field("joint", &CraneMovableThing::joint)
      .Field("activeSprite", &CraneMovableThing::activeSprite)
      .Field("liftingEyeSprite", &CraneMovableThing::liftingEyeSprite);
}

void CraneMovableThing::OnGrabbed(CraneRopeTool& craneTool) {
  CraneMovableObject::OnGrabbed(craneTool);
  if (joint) {
    joint->SetEnabled(true);
    joint->SetConnectedBody(craneTool.connectorBody.get());
  }
  // The height is taken anew at each grab. Since lockY is not cleared on release, the last one
  // keeps holding afterwards.
  startYPosition = Trans().position().y;
  if (gameObject().name() == "MovableThing (ScrapWall)") lockY = true;
}

void CraneMovableThing::OnReleased(CraneRopeTool& craneTool) {
  CraneMovableObject::OnReleased(craneTool);
  if (!joint) return;
  joint->SetEnabled(false);
  joint->SetConnectedBody(nullptr);
}

void CraneMovableThing::OnLateUpdate() {
  if (!lockY) return;
  Vector3 p = Trans().position();
  Trans().SetPosition({p.x, startYPosition, p.z});
}

}  // namespace velbrook::hoistling
