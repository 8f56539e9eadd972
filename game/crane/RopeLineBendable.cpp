/*
 * Rebuilds a line renderer's points in each late update, as a straight run between two transforms
 * plus a half sine wave of offset. OnStart fills the list once and may set the width; from then on
 * OnLateUpdate resizes and rewrites it. Showing and hiding switch the renderer and this component
 * together.
 */
#include "game/crane/RopeLineBendable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/reflection/Reflection.h"
#include "engine/render/LineRenderer.h"
#include "game/crane/RopeLineRender.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void RopeLineBendable::Describe(TypeDescriber<RopeLineBendable>& d) {
  d.Base<Behaviour>()
      .Field("lineRender", &RopeLineBendable::lineRender)
      .Field("startPoint", &RopeLineBendable::startPoint)
      .Field("endPoint", &RopeLineBendable::endPoint)
      .Field("detail", &RopeLineBendable::detail)
      .Field("sway", &RopeLineBendable::sway)
      .Field("scaleWithParent", &RopeLineBendable::scaleWithParent)
      .Field("scalingParent", &RopeLineBendable::scalingParent)
      .Field("baseMaterialTiling", &RopeLineBendable::baseMaterialTiling)
      .Field("baseWith", &RopeLineBendable::baseWith)
      .Method("ShowRope", &RopeLineBendable::ShowRope)
      .Method("HideRope", &RopeLineBendable::HideRope);
}

void RopeLineBendable::ShowRope() {
  if (lineRender) lineRender->SetEnabled(true);
  SetEnabled(true);
}

void RopeLineBendable::HideRope() {
  if (lineRender) lineRender->SetEnabled(false);
  SetEnabled(false);
}

void RopeLineBendable::OnStart() {
  if (!lineRender) return;
  // Until the first late update all points lie on this object. A negative detail counts as 0,
  // which leaves the two end points.
  lineRender->positions.assign(std::max(detail, 0) + 2, transform().position());
  if (scaleWithParent && scalingParent) ScaleRopeWidth(*lineRender, *scalingParent, baseWith);
}

void RopeLineBendable::OnLateUpdate() {
  if (!lineRender || !startPoint || !endPoint) return;
  Vector3 start = startPoint->position();
  Vector3 end = endPoint->position();
  // Halves round to even, as the default rounding mode does.
  float wanted = std::nearbyint(glm::distance(start, end) * static_cast<float>(detail));
  // Clamped while still a float, so a very long rope can't overflow the int. With detail 4, a
  // length of 2.6 gives 10.4 and so 10 inner points; a length of 20 gives 80, cut to 40.
  int inner = static_cast<int>(std::clamp(wanted, 0.0f, static_cast<float>(kMaxInnerPoints)));
  std::vector<Vector3>& points = lineRender->positions;
  points.resize(inner + 2);
  points.front() = start;
  points.back() = end;
  for (int i = 1; i <= inner; ++i) {
    // Dividing by inner + 1 keeps t strictly between 0 and 1, so no inner point falls on an end.
    // With 3 inner points t is 0.25, 0.5 and 0.75, and sway counts about 0.71, 1 and 0.71 times.
    float t = static_cast<float>(i) / static_cast<float>(inner + 1);
    points[i] = glm::mix(start, end, t) + sway * std::sin(std::numbers::pi_v<float> * t);
  }
}

}  // namespace velbrook::hoistling
