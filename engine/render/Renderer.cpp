#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {
namespace {
// The engine's enabled renderers, in the order they were enabled.
struct EnabledRenderers {
  std::vector<Renderer*> list;
};

std::vector<Renderer*>& Registry() {
  return Engine::Current().RunState<EnabledRenderers>().list;
}
}  // namespace

void Renderer::Describe(TypeDescriber<Renderer>& d) {
  d.Base<Behaviour>()
      .Field("sortingLayerName", &Renderer::sortingLayerName)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

const std::vector<Renderer*>& Renderer::all() {
  return Registry();
}

void Renderer::OnEnable() {
  Registry().push_back(this);
}

void Renderer::OnDisable() {
  std::erase(Registry(), this);
  // A disabled renderer is no longer collected, so it reports itself unseen here.
  SetVisible(false);
}

bool Renderer::WorldBounds(Vector3& min, Vector3& max) {
  // Renderers are drawn on the main thread only, so one scratch builder serves them all.
  static MeshBuilder scratch;
  scratch.Clear();
  Emit(scratch);
  return scratch.Bounds(min, max);
}

void Renderer::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  // Copied: a hook may add or remove components. The copy is kept for the next change, unless a
  // hook changes this renderer's visibility again while it is being told.
  std::vector<Ref<Behaviour>> nested;
  std::vector<Ref<Behaviour>>& targets = telling_ ? nested : hookTargets_;
  targets.clear();
  gameObject().ForEachComponentOfKind<Behaviour>([&](Behaviour& b) {
    if (&b != this) targets.emplace_back(&b);
  });
  bool outer = !telling_;
  telling_ = true;
  for (const Ref<Behaviour>& b : targets) {
    if (!b || !b->isActiveAndEnabled()) continue;
    if (visible) {
      b->OnBecameVisible();
    } else {
      b->OnBecameInvisible();
    }
  }
  if (outer) telling_ = false;
}

}  // namespace velbrook::engine
