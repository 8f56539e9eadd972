#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace velbrook::engine {
class LineRenderer;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Draws a rope between two points that sags (or swings) by `sway` in its middle, with more
// points the longer it is, after all per-frame work.
class RopeLineBendable : public Behaviour {
 public:
  static constexpr int kMaxInnerPoints = 40;

  Ref<LineRenderer> lineRender;
  Ref<Transform> startPoint;
  Ref<Transform> endPoint;
  // Inner points per unit of length.
  int detail = 4;
  Vector3 sway{0, 0, 0};
  bool scaleWithParent = false;
  Ref<Transform> scalingParent;
  float baseMaterialTiling = 0.5f;
  float baseWith = 0.2f;

  void ShowRope();
  void HideRope();

  void OnStart() override;
  void OnLateUpdate() override;

  static void Describe(TypeDescriber<RopeLineBendable>& d);
};

}  // namespace velbrook::hoistling
