#pragma once

#include "engine/core/object/Ref.h"
#include "game/objects/CraneMovableCrate.h"

namespace velbrook::engine {
class ShapeRenderer;
}

namespace velbrook::hoistling {

// A rain gutter: a long crate drawn as a shape that hangs from the hook where it was caught,
// without being turned upright. A door (isDoor) keeps its own weights on the hook.
class CraneMovableRainGutter : public CraneMovableCrate {
 public:
  engine::Ref<engine::ShapeRenderer> shapeRenderer;

  void OnGrabbed(CraneRopeTool& craneTool) override;
  void MakeUnInteractable() override;
  void OrientGraphics() override {}

  static void Describe(engine::TypeDescriber<CraneMovableRainGutter>& d);
};

}  // namespace velbrook::hoistling
