#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::engine {
class LineRenderer;
}

namespace velbrook::hoistling {

// Draws the rope as a straight line from its own position to the start transform (the arm
// tip), after all per-frame work.
class RopeLineRender : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> lineRender;
  engine::Ref<engine::Transform> startTransform;
  bool scaleWithParent = false;
  engine::Ref<engine::Transform> scalingParent;
  float baseMaterialTiling = 0.5f;
  float baseWith = 0.2f;

  void ShowRope();
  void HideRope();
  void SetStartTrans(engine::Transform* newTrans);

  void OnStart() override;
  void OnLateUpdate() override;

  static void Describe(engine::TypeDescriber<RopeLineRender>& d);
};

// The line width of a rope that scales with a parent; shared by both rope drawers.
void ScaleRopeWidth(engine::LineRenderer& line, const engine::Transform& scalingParent,
                    float baseWidth);

}  // namespace velbrook::hoistling
