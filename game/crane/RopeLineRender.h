#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace velbrook::engine {
class LineRenderer;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Draws the rope as a straight line from its own position to the start transform (the arm
// tip), after all per-frame work.
class RopeLineRender : public Behaviour {
 public:
  Ref<LineRenderer> lineRender;
  Ref<Transform> startTransform;
  bool scaleWithParent = false;
  Ref<Transform> scalingParent;
  float baseMaterialTiling = 0.5f;
  float baseWith = 0.2f;

  void ShowRope();
  void HideRope();
  void SetStartTrans(Transform* newTrans);

  void OnStart() override;
  void OnLateUpdate() override;

  static void Describe(TypeDescriber<RopeLineRender>& d);
};

// The line width of a rope that scales with a parent; shared by both rope drawers.
void ScaleRopeWidth(LineRenderer& line, const Transform& scalingParent, float baseWidth);

}  // namespace velbrook::hoistling
