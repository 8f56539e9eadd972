/*
 * Turns the height of a transform into a tilt around z through a curve.
 */
#include "game/workshop/ToolTilter.h"

#include <algorithm>

#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ToolTilter::Describe(TypeDescriber<ToolTilter>& d) {
  d.Base<Behaviour>()
      .Field("maxY", &ToolTilter::maxY)
      .Field("minY", &ToolTilter::minY)
      .Field("tiltCurve", &ToolTilter::tiltCurve)
      .Field("tiltTrans", &ToolTilter::tiltTrans)
      .Field("updateTilt", &ToolTilter::updateTilt)
      .Method("Active", &ToolTilter::Active);
}

void ToolTilter::OnLateUpdate() {
  // Equal limits would make the division below divide by zero.
  if (!updateTilt || !tiltTrans || maxY == minY) return;
  // With minY 1 and maxY 5, height 4 gives 0.75 and height 9 gives 1. Sorting the limits keeps the
  // clamp valid when minY is the larger.
  float t =
      (std::clamp(tiltTrans->position().y, std::min(minY, maxY), std::max(minY, maxY)) - minY) /
      (maxY - minY);
  tiltTrans->SetEulerAngles({0, 0, tiltCurve.Evaluate(t)});
}

}  // namespace velbrook::hoistling
