#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::engine {
class LineRenderer;
}

namespace velbrook::hoistling {

// Draws a rope between two points that sags (or swings) by `sway` in its middle, with more
// points the longer it is, after all per-frame work.
class RopeLineBendable : public engine::Behaviour {
 public:
  static constexpr int kMaxInnerPoints = 40;

  engine::Ref<engine::LineRenderer> lineRender;
  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> endPoint;
  // Inner points per unit of length.
  int detail = 4;
  engine::Vector3 sway{0, 0, 0};
  bool scaleWithParent = false;
  engine::Ref<engine::Transform> scalingParent;
  float baseMaterialTiling = 0.5f;
  float baseWith = 0.2f;

  void ShowRope();
  void HideRope();

  void OnStart() override;
  void OnLateUpdate() override;

  static void Describe(engine::TypeDescriber<RopeLineBendable>& d);
};

}  // namespace velbrook::hoistling
