/*
 * Tells the elastic on each physics step how far this object is from where it started, and passes
 * grabs and releases on as events.
 */
#include "game/objects/PullObject.h"

#include "engine/core/reflection/Reflection.h"
#include "game/objects/ElasticPull.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void PullObject::Describe(TypeDescriber<PullObject>& d) {
  d.Base<CraneMovableThing>()
      .Field("elasticPull", &PullObject::elasticPull)
      .Field("OnGrapp", &PullObject::OnGrapp)
      .Field("OnRelease", &PullObject::OnRelease);
}

void PullObject::OnStart() {
  startPos = Vector2(transform().position());
}

void PullObject::OnFixedStep() {
  // Measured in the plane without z: a handle moved from (0, 0) to (3, 4) reports 5.
  if (elasticPull) elasticPull->UpdatePos(glm::distance(Vector2(transform().position()), startPos));
}

// The base class handles the grab first, so listeners run after its work is done.
void PullObject::OnGrabbed(CraneRopeTool& craneTool) {
  CraneMovableThing::OnGrabbed(craneTool);
  OnGrapp.Invoke();
}

void PullObject::OnReleased(CraneRopeTool& craneTool) {
  CraneMovableThing::OnReleased(craneTool);
  OnRelease.Invoke();
}

}  // namespace velbrook::hoistling
