/*
 * Draws a trail by growing a line renderer behind this object as it moves. Activate creates a line
 * and makes it current, and each late update moves its last point to the object or adds a new one.
 * A line that reaches the point limit is followed by a fresh one through Activate, which also
 * keeps the number of lines within the limit.
 */
#include "game/workshop/GlueGunEffect.h"

#include <algorithm>

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/LineRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void GlueGunEffect::Describe(TypeDescriber<GlueGunEffect>& d) {
  d.Base<Behaviour>()
      .Field("lineRenderPrefab", &GlueGunEffect::lineRenderPrefab)
      .Field("minDistanceForNewPoint", &GlueGunEffect::minDistanceForNewPoint)
      .Field("maxRenderes", &GlueGunEffect::maxRenderes)
      .Field("BookPage", &GlueGunEffect::BookPage)
      .Method("Activate", &GlueGunEffect::Activate)
      .Method("Deactivate", &GlueGunEffect::Deactivate);
}

void GlueGunEffect::DropShortestLine() {
  // Null entries go first, because the comparison below dereferences every entry.
  std::erase_if(lineRenderers, [](const Ref<LineRenderer>& l) { return !l; });
  // Makes room for the line about to be added: with a limit of 20, the 20th line stays until a
  // 21st is wanted.
  if (static_cast<int>(lineRenderers.size()) < maxRenderes || lineRenderers.empty()) return;
  auto shortest = std::min_element(lineRenderers.begin(), lineRenderers.end(),
                                   [](const Ref<LineRenderer>& a, const Ref<LineRenderer>& b) {
                                     return a->positionCount() < b->positionCount();
                                   });
  DestroyNow(&(*shortest)->gameObject());
  lineRenderers.erase(shortest);
}

void GlueGunEffect::Activate() {
  SetEnabled(true);
  minDistanceSquared = minDistanceForNewPoint * minDistanceForNewPoint;
  if (!lineRenderPrefab) {
    Log::Error(gameObject().name() + ": GlueGunEffect has no lineRenderPrefab; no glue is drawn");
    return;
  }
  DropShortestLine();
  GameObject& line = Instantiate(lineRenderPrefab->gameObject(), BookPage.get());
  line.transform().SetPosition({0, 0, 0});
  line.SetActive(true);
  auto* renderer = line.GetComponent<LineRenderer>();
  renderer->useWorldSpace = true;
  Vector3 at = transform().position();
  // Starts with two equal points: the first is fixed, the second follows the object, and
  // OnLateUpdate needs both.
  renderer->positions = {at, at};
  lineRenderers.emplace_back(renderer);
  currentLineRenderer = renderer;
}

void GlueGunEffect::OnLateUpdate() {
  LineRenderer* line = currentLineRenderer.get();
  if (!line || line->positionCount() < 2) return;
  Vector3 at = transform().position();
  Vector3 secondLast = line->GetPosition(line->positionCount() - 2);
  Vector3 d = at - secondLast;
  // Distance is measured from the last fixed point, not the moving one. With a minimum of 0.1 the
  // squared limit is 0.01: a move of 0.05 gives 0.0025 and only shifts the end, while 0.2 gives
  // 0.04 and adds a point.
  if (glm::dot(d, d) > minDistanceSquared) line->positions.push_back(at);
  line->SetPosition(line->positionCount() - 1, at);
  // The new line begins at the same position, so the trail goes on without a gap.
  if (line->positionCount() >= maxPoints) Activate();
}

}  // namespace velbrook::hoistling
