/*
 * Keeps a line renderer at two points, this object's position and that of a start transform,
 * rewritten in each late update so the line follows both. The width is set apart from that, once
 * in OnStart.
 */
#include "game/crane/RopeLineRender.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/render/LineRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void RopeLineRender::Describe(TypeDescriber<RopeLineRender>& d) {
  d.Base<Behaviour>()
      .Field("lineRender", &RopeLineRender::lineRender)
      .Field("startTransform", &RopeLineRender::startTransform)
      .Field("scaleWithParent", &RopeLineRender::scaleWithParent)
      .Field("scalingParent", &RopeLineRender::scalingParent)
      .Field("baseMaterialTiling", &RopeLineRender::baseMaterialTiling)
      .Field("baseWith", &RopeLineRender::baseWith)
      .Method("ShowRope", &RopeLineRender::ShowRope)
      .Method("HideRope", &RopeLineRender::HideRope);
}

// Reads only the parent's local x scale, so scaling further up the hierarchy has no effect here. A
// scale of 1.5 with a base width of 0.2 gives 0.3.
void ScaleRopeWidth(LineRenderer& line, const Transform& scalingParent, float baseWidth) {
  line.SetWidth(scalingParent.localScale().x * baseWidth);
}

void RopeLineRender::ShowRope() {
  if (lineRender) lineRender->SetEnabled(true);
  SetEnabled(true);
}

void RopeLineRender::HideRope() {
  if (lineRender) lineRender->SetEnabled(false);
  SetEnabled(false);
}

void RopeLineRender::SetStartTrans(Transform* newTrans) {
  // After a null, OnLateUpdate returns early and the line keeps the points it last had.
  startTransform = newTrans;
}

void RopeLineRender::OnStart() {
  // Later changes of the parent's scale don't reach the width, as no other step here sets it.
  if (scaleWithParent && lineRender && scalingParent)
    ScaleRopeWidth(*lineRender, *scalingParent, baseWith);
}

void RopeLineRender::OnLateUpdate() {
  if (!lineRender || !startTransform) return;
  lineRender->positions.assign({transform().position(), startTransform->position()});
}

}  // namespace velbrook::hoistling
