/*
 * Spaces the first two arm segments by the distance from hinge to target, then puts the arm's end
 * back at its earlier world position.
 */
#include "game/crane/CraneArmFitter.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kSegmentShare = 0.33f;
}

void CraneArmFitter::Describe(TypeDescriber<CraneArmFitter>& d) {
  d.Base<Behaviour>()
      .Field("armBeginning", &CraneArmFitter::armBeginning)
      .Field("armMiddle", &CraneArmFitter::armMiddle)
      .Field("armEnd", &CraneArmFitter::armEnd)
      .Field("rotateArmHinge", &CraneArmFitter::rotateArmHinge)
      .Field("armBeginningYOffset", &CraneArmFitter::armBeginningYOffset)
      .Field("armMiddleYOffset", &CraneArmFitter::armMiddleYOffset)
      .Field("_target", &CraneArmFitter::_target);
}

Transform* CraneArmFitter::Target() {
  // An empty target is filled with armEnd and kept, so a later change of armEnd doesn't alter it.
  if (!_target) _target = armEnd.get();
  return _target.get();
}

void CraneArmFitter::OnLateUpdate() {
  Transform* target = Target();
  if (!armBeginning || !armMiddle || !armEnd || !rotateArmHinge || !target) return;
  // Read before the segments move, since moving a parent would carry the end along.
  armEndPos = armEnd->position();
  float reach = glm::distance(rotateArmHinge->position(), target->position());
  // With a reach of 3 and an offset of 0 the segment sits at y = -0.99.
  armBeginning->SetLocalPosition({0, (-reach - armBeginningYOffset) * kSegmentShare, 0});
  armMiddle->SetLocalPosition({0, (-reach - armMiddleYOffset) * kSegmentShare, 0});
  armEnd->SetPosition(armEndPos);
}

}  // namespace velbrook::hoistling
