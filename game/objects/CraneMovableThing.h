#pragma once

#include "engine/core/object/Ref.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::engine {
class HingeJoint2D;
class SpriteRenderer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// A generic thing the hook lifts by its hinge joint, with its own weights. A scrap wall
// ("MovableThing (ScrapWall)") keeps its height once grabbed: it can only be pulled sideways.
class CraneMovableThing : public CraneMovableObject {
 public:
  engine::Ref<engine::HingeJoint2D> joint;
  engine::Ref<engine::SpriteRenderer> activeSprite;
  engine::Ref<engine::SpriteRenderer> liftingEyeSprite;
  float startYPosition = 0;
  bool lockY = false;

  void OnGrabbed(CraneRopeTool& craneTool) override;
  void OnReleased(CraneRopeTool& craneTool) override;

  void OnLateUpdate() override;

  static void Describe(engine::TypeDescriber<CraneMovableThing>& d);
};

}  // namespace velbrook::hoistling
