#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class LineRenderer;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Draws lines of glue on the page behind it while active; the page keeps at most `maxRenderes`
// of them, dropping the shortest.
class GlueGunEffect : public engine::Behaviour {
 public:
  static constexpr int maxPoints = 30000;

  engine::Ref<engine::LineRenderer> lineRenderPrefab;
  float minDistanceForNewPoint = 0.1f;
  int maxRenderes = 20;
  engine::Ref<engine::Transform> BookPage;
  float minDistanceSquared = 0.01f;
  engine::Ref<engine::LineRenderer> currentLineRenderer;
  std::vector<engine::Ref<engine::LineRenderer>> lineRenderers;

  void Activate();
  void Deactivate() { SetEnabled(false); }
  void OnLateUpdate() override;

  static void Describe(engine::TypeDescriber<GlueGunEffect>& d);

 private:
  void DropShortestLine();
};

}  // namespace velbrook::hoistling
