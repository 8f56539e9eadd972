#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/objects/CraneMovableThing.h"

namespace velbrook::hoistling {

class ElasticPull;

// The elastic's handle: the crane pulls it away from its rest place, and the distance pulls the
// elastic (and the character in it) back.
class PullObject : public CraneMovableThing {
 public:
  engine::Ref<ElasticPull> elasticPull;
  engine::Event<> OnGrapp;
  engine::Event<> OnRelease;
  engine::Vector2 startPos{0, 0};

  void OnGrabbed(CraneRopeTool& craneTool) override;
  void OnReleased(CraneRopeTool& craneTool) override;

  void OnStart() override;
  void OnFixedStep() override;
  static void Describe(engine::TypeDescriber<PullObject>& d);
};

}  // namespace velbrook::hoistling
