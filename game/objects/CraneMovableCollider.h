#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/crane/ICraneGrabable.h"

namespace velbrook::hoistling {

class CraneMovableObject;

// The pick-up collider of a crane-movable object: a child named "PicupCollider" (for a mouse
// "HoistlingCollider") on the layer "craneobjects", which the hook recognises. While grabbed it
// sits on the layer "Default", so the hook no longer sees it.
class CraneMovableCollider : public engine::Behaviour, public ICraneGrabable {
 public:
  bool IsGrapped() const { return isGrapped; }
  bool IsReleased() const { return isReleased; }
  // The movable object on the parent.
  CraneMovableObject* MovableObject();

  void CraneGrabbed(CraneRopeTool& tool) override;
  void CraneReleased(CraneRopeTool& tool) override;
  bool IsAvailableForGrab() override;
  engine::Transform& grabTransform() override { return transform(); }
  const std::string& grabName() override { return gameObject().name(); }

  static void Describe(engine::TypeDescriber<CraneMovableCollider>& d);

 protected:
  engine::Transform* ParentTrans();

 private:
  bool isGrapped = false;
  bool isReleased = false;
  engine::Ref<CraneMovableObject> _movableObject;
};

}  // namespace velbrook::hoistling
